// What the page does over the form that arrives as HTML: the calculation, which is the
// program's own C++ compiled to WebAssembly (the module torvelinCalculation, just before this
// script, its bytes at the page's end), started once the page has come; what a press shows;
// how each box's text was read or its result formed; the inputs in the address; the keys of a
// keypad and of a phone; and the files kept for use offline.
// The boxes as the form's HTML numbers them: inputs in the order F, p, U, X, P, results ω, M, Mc.
const boxesBy = (attribute) => [...document.querySelectorAll(`[data-${attribute}]`)]
  .sort((a, b) => a.dataset[attribute] - b.dataset[attribute]);
const inputBoxes = boxesBy("input");
const resultBoxes = boxesBy("output");
const symbols = inputBoxes.map((box) => box.name);
const form = document.getElementById("Form1");
const button = document.getElementById("Command1");
const announcement = document.getElementById("announcement");
const status = document.getElementById("status");
const errorBox = document.getElementById("CalculationErrorBox");

// The module, once it is there; until then the inputs the user changed, in order, and whether the
// button was pressed.
let calculation = null;
const changedEarly = [];
let pressedEarly = false;

// ----- The form's model, in the calculation's module (web/bridge.js).
// The user changed an input's box: the model tells what the box now shows.
function edited(input) {
  explain(inputBoxes[input], calculation.edit(input, inputBoxes[input].value));
}
function changed(input) {
  if (calculation) edited(input);
  else changedEarly.push(input);
}

// ----- Explanations: how an input's text was read, how a result was formed. Each is its box's
// accessible description; Shift+F1, a long press or the mark shows it beside the box.
const explanationOf = (box) => document.getElementById(`${box.id}-explanation`);
const markOf = (box) => document.getElementById(`${box.id}-mark`);
let shownExplanation = null;

function explain(box, text) {
  explanationOf(box).textContent = text;
  const mark = markOf(box);
  if (mark) mark.hidden = text === "";
  if (text === "" && shownExplanation === explanationOf(box)) closeExplanation();
}
function showExplanation(box) {
  const explanation = explanationOf(box);
  if (explanation.textContent === "") return;
  closeExplanation();
  explanation.hidden = false;
  shownExplanation = explanation;
}
function closeExplanation() {
  if (shownExplanation) shownExplanation.hidden = true;
  shownExplanation = null;
}

// ----- A press of «Вычислить».
// Emptied first, so that the same results after another press are told again; a press that ends
// in the message leaves it empty, since the boxes no longer show the results it told.
let announcing = 0;
function announce(text) {
  cancelAnimationFrame(announcing);
  announcement.textContent = "";
  if (text !== "") announcing = requestAnimationFrame(() => { announcement.textContent = text; });
}

// ----- The inputs in the address, while they fit in a link that any server and browser take;
// longer ones leave the page's own address, which holds none of them.
const kLongestQuery = 2000; // bytes
// Browsers throttle a page that replaces its address too often (Chromium after 200 times in
// 10 s): the address is written at most once in this many milliseconds, the last inputs last.
const kAddressInterval = 250;
let pendingAddress = null;
let addressTimer = 0;
let addressWritten = -Infinity;

function addressOfInputs() {
  // A text is at least as many bytes in the query as it has characters: a long one is not encoded.
  if (inputBoxes.reduce((length, box) => length + box.value.length, 0) <= kLongestQuery) {
    const query = new URLSearchParams();
    inputBoxes.forEach((box, i) => query.set(symbols[i], box.value));
    if (`${query}`.length <= kLongestQuery) return `${location.pathname}?${query}`;
  }
  return location.pathname;
}
function writeAddress() {
  addressTimer = 0;
  addressWritten = performance.now();
  try {
    history.replaceState(null, "", pendingAddress);
  } catch {
    // A browser that refuses the address keeps the last one; the press has shown its results.
  }
}
function keepInAddress() {
  pendingAddress = addressOfInputs();
  if (!addressTimer)
    addressTimer = setTimeout(writeAddress, Math.max(0, addressWritten + kAddressInterval - performance.now()));
}

function press() {
  if (!calculation) {
    pressedEarly = true;
    return;
  }
  closeExplanation();
  const shown = calculation.press();
  resultBoxes.forEach((box, i) => {
    box.value = shown.results[i].text ?? "";
    explain(box, shown.results[i].formula);
  });
  inputBoxes.forEach((box, i) => explain(box, shown.hints[i]));
  keepInAddress();
  announce(shown.announcement);
  if (!shown.failure) return;
  document.getElementById("error-heading").textContent = shown.failure.heading;
  document.getElementById("error-sentence").textContent = shown.failure.sentence;
  boxToCorrect = inputBoxes[shown.failure.toCorrect];
  errorBox.showModal();
}

// Back from the message, in the box to correct, its text ready to be typed over; in the task
// that closes it, since closing gives the focus back to the button first, and a screen reader
// that is told of that before a later task moves it names the button before the box.
let boxToCorrect = null;
function backToBoxToCorrect() {
  errorBox.close();
  boxToCorrect?.focus();
  boxToCorrect?.select();
  boxToCorrect = null;
}
document.getElementById("error-ok").addEventListener("click", backToBoxToCorrect);
// Escape: closed here, before the browser would close it.
errorBox.addEventListener("cancel", backToBoxToCorrect);

// ----- The form's own behaviour.
button.addEventListener("click", press);
// Enter in a box does not calculate: the form is never sent anywhere.
form.addEventListener("submit", (event) => event.preventDefault());

inputBoxes.forEach((box, i) => box.addEventListener("input", () => changed(i)));
// A result's formula tells how the calculation formed the box's text, not what a user put there.
resultBoxes.forEach((box, i) => box.addEventListener("input", () => {
  if (calculation) explain(box, calculation.editResult(i));
}));

for (const box of [...inputBoxes, ...resultBoxes]) {
  box.addEventListener("keydown", (event) => {
    if (event.key === "F1" && event.shiftKey) {
      event.preventDefault();
      showExplanation(box);
    }
  });
  holdToExplain(box);
}
for (const box of inputBoxes)
  markOf(box).addEventListener("click", () => {
    if (shownExplanation === explanationOf(box)) closeExplanation();
    else showExplanation(box);
    box.focus();
  });
// Escape, another key or a click elsewhere closes an explanation.
document.addEventListener("keydown", (event) => {
  if (shownExplanation && !(event.key === "F1" && event.shiftKey) && event.key !== "Shift") {
    if (event.key === "Escape") event.preventDefault();
    closeExplanation();
  }
}, true);
document.addEventListener("pointerdown", (event) => {
  if (shownExplanation && !event.target.closest?.(".mark")) closeExplanation();
}, true);

// A finger that rests on a box shows its explanation, as Shift+F1 does.
function holdToExplain(box) {
  let timer = 0;
  let from = null;
  const cancel = () => { clearTimeout(timer); timer = 0; };
  box.addEventListener("pointerdown", (event) => {
    if (event.pointerType !== "touch") return;
    from = { x: event.clientX, y: event.clientY };
    cancel();
    timer = setTimeout(() => { timer = 0; showExplanation(box); }, 500);
  });
  box.addEventListener("pointermove", (event) => {
    if (timer && Math.hypot(event.clientX - from.x, event.clientY - from.y) > 10) cancel();
  });
  for (const type of ["pointerup", "pointercancel"]) box.addEventListener(type, cancel);
}

// The keypad's decimal key types the decimal point whatever the layout puts on it; so does the
// separator key of a phone's keyboard of digits, which some layouts make a comma: text that
// comes without the key of its character is the on-screen keyboard's.
function typePoint(box) {
  if (!document.execCommand("insertText", false, ".")) {
    box.setRangeText(".", box.selectionStart, box.selectionEnd, "end");
    box.dispatchEvent(new Event("input", { bubbles: true }));
  }
}
for (const box of inputBoxes) {
  let keyed = null;
  box.addEventListener("keydown", (event) => {
    keyed = event.key;
    if (event.code === "NumpadDecimal" && event.key !== "." && !event.ctrlKey && !event.altKey) {
      event.preventDefault();
      typePoint(box);
    }
  });
  box.addEventListener("beforeinput", (event) => {
    const fromKeyboardOfDigits = event.inputType === "insertText" && event.data === "," && keyed !== ",";
    keyed = null;
    if (fromKeyboardOfDigits) {
      event.preventDefault();
      typePoint(box);
    }
  });
}

// ----- An address that holds inputs fills the boxes with them, as typed, and calculates.
const given = new URLSearchParams(location.search);
if (symbols.some((symbol) => given.has(symbol))) {
  inputBoxes.forEach((box, i) => {
    const text = given.get(symbols[i]);
    if (text !== null && text !== box.value) {
      box.value = text;
      changed(i);
    }
  });
  press();
}

// ----- The module arrives, its WebAssembly with the end of the page.
function bytesOfHexDigits(text) {
  const bytes = new Uint8Array(text.length >> 1);
  // "0"-"9" are 0x30-0x39, "a"-"f" 0x61-0x66.
  const digit = (code) => (code & 0xf) + (code >> 6) * 9;
  for (let i = 0; i < bytes.length; ++i)
    bytes[i] = (digit(text.charCodeAt(2 * i)) << 4) | digit(text.charCodeAt(2 * i + 1));
  return bytes;
}
// From here on the page takes every key and press, whether the calculation has come or not.
document.documentElement.dataset.calculation = "coming";
const pageArrived = document.readyState === "loading"
  ? new Promise((resolve) => document.addEventListener("DOMContentLoaded", resolve, { once: true }))
  : Promise.resolve();
pageArrived
  .then(() => {
    const digits = document.getElementById("calculation-bytes")?.text ?? "";
    return torvelinCalculation({ wasmBinary: bytesOfHexDigits(digits) });
  })
  .then((loaded) => {
    calculation = loaded;
    // The texts as the boxes hold them, a browser's restored ones too, then the user's changes
    // in their order.
    inputBoxes.forEach((box, i) => explain(box, calculation.takeText(i, box.value)));
    for (const input of changedEarly.splice(0)) edited(input);
    document.documentElement.dataset.calculation = "ready";
    if (pressedEarly) {
      pressedEarly = false;
      press();
    }
  })
  .catch(() => {
    status.textContent = status.dataset.loadFailed;
    status.hidden = false;
  })
  // The files are kept for use without the network (service-worker.js); fetched once the
  // calculation is here, so that on a slow network they do not hold up its arrival.
  .finally(() => {
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js").catch(() => {});
  });
