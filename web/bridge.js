// The form's model as the page's script calls it: each function takes and gives whole strings,
// and what a press shows as one object. Compiled into the calculation's module (torvelin.js,
// emscripten's --post-js), the one place that knows the module's memory and its C functions.
// In a scope of its own: the module's own names are around it.
(() => {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  function put(text) {
    const bytes = encoder.encode(text);
    // The buffer first: making it may grow the memory, which replaces the views of it.
    const at = _torvelin_text_buffer(bytes.length);
    HEAPU8.set(bytes, at);
  }

  // A text the module gives: its Text, the address of its bytes and their number.
  function take(text) {
    const [at, size] = HEAPU32.subarray(text >> 2, (text >> 2) + 2);
    return decoder.decode(HEAPU8.subarray(at, at + size));
  }

  const inputs = 5;
  const outputs = 3;

  /// The user changed an input's text (inputs in the order F, p, U, X, P); its hint.
  Module["edit"] = (input, text) => {
    put(text);
    return take(_torvelin_edit(input));
  };

  /// An input's box holds a text the user did not type there (the browser restored it); its hint.
  Module["takeText"] = (input, text) => {
    put(text);
    return take(_torvelin_take_text(input));
  };

  /// The user changed a result's box (results in the order ω, M, Mc); its formula now.
  Module["editResult"] = (output) => {
    _torvelin_edit_result(output);
    return take(_torvelin_result_formula(output));
  };

  /// A press of «Вычислить»: each result's text (null: its box is emptied) and formula, each
  /// input's hint, the announcement, and the failure's message and box to correct, or null.
  Module["press"] = () => {
    _torvelin_press();
    const results = [];
    for (let output = 0; output < outputs; ++output)
      results.push({ text: _torvelin_result_written(output) ? take(_torvelin_result_text(output)) : null,
                     formula: take(_torvelin_result_formula(output)) });
    const hints = [];
    for (let input = 0; input < inputs; ++input) hints.push(take(_torvelin_hint(input)));
    const failure = _torvelin_failed()
      ? { heading: take(_torvelin_failure_heading()), sentence: take(_torvelin_failure_sentence()),
          toCorrect: _torvelin_box_to_correct() }
      : null;
    return { results, hints, announcement: take(_torvelin_announcement()), failure };
  };
})();
