// The calculation as the page calls it. The page puts each input's UTF-8 text into a buffer this
// module gives it, says which input the user changed, and asks for a press; then it reads what
// the press shows, one text at a time. No text is ever evaluated: it crosses as bytes.
#include "calc/quantities.h"
#include "form/edit_order.h"
#include "form/press.h"
#include "words/read_hint.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace {

std::array<std::string, 5> inputs;
form::EditOrder edits;
form::Shown shown;
// The text the page reads next, and its length in bytes: a text may hold a NUL of the user's.
std::string outgoing;

bool IsInput(int input) {
    return input >= 0 && input < static_cast<int>(inputs.size());
}
bool IsOutput(int output) {
    return output >= 0 && output < static_cast<int>(shown.results.size());
}

const char* Give(std::string_view text) {
    outgoing.assign(text);
    return outgoing.c_str();
}

} // namespace

extern "C" {

/// @brief A buffer of BYTES bytes for the text of INPUT (in the order of calc::Input), which the
/// page fills; null for an input that is not one.
EMSCRIPTEN_KEEPALIVE char* torvelin_input_buffer(int input, std::size_t bytes) {
    if (!IsInput(input))
        return nullptr;
    inputs[input].assign(bytes, '\0');
    return inputs[input].data();
}

/// @brief The user changed the text of INPUT's box.
EMSCRIPTEN_KEEPALIVE void torvelin_changed(int input) {
    if (IsInput(input))
        edits.Changed(static_cast<calc::Input>(input));
}

/// @brief What INPUT's text now is read as: empty when it is wholly one number.
EMSCRIPTEN_KEEPALIVE const char* torvelin_read_hint(int input) {
    return Give(IsInput(input) ? words::ReadHint(inputs[input]) : std::string());
}

/// @brief A press of «Вычислить» on the texts in the buffers; its outcome is read below.
EMSCRIPTEN_KEEPALIVE void torvelin_press() {
    shown = form::Press({inputs[0], inputs[1], inputs[2], inputs[3], inputs[4]}, edits);
}

/// @brief Whether the press wrote OUTPUT's box (1) or emptied it (0).
EMSCRIPTEN_KEEPALIVE int torvelin_result_written(int output) {
    return IsOutput(output) && shown.results[output].text.has_value();
}

EMSCRIPTEN_KEEPALIVE const char* torvelin_result_text(int output) {
    return Give(IsOutput(output) ? shown.results[output].text.value_or(std::string()) : "");
}

EMSCRIPTEN_KEEPALIVE const char* torvelin_result_formula(int output) {
    return Give(IsOutput(output) ? shown.results[output].formula : "");
}

EMSCRIPTEN_KEEPALIVE const char* torvelin_hint(int input) {
    return Give(IsInput(input) ? shown.hints[input] : "");
}

EMSCRIPTEN_KEEPALIVE const char* torvelin_announcement() {
    return Give(shown.announcement);
}

/// @brief Whether the press failed: then a message tells why.
EMSCRIPTEN_KEEPALIVE int torvelin_failed() {
    return shown.failure.has_value();
}

EMSCRIPTEN_KEEPALIVE const char* torvelin_failure_heading() {
    return Give(shown.failure ? shown.failure->heading : "");
}

EMSCRIPTEN_KEEPALIVE const char* torvelin_failure_sentence() {
    return Give(shown.failure ? std::string_view(shown.failure->sentence) : "");
}

/// @brief The input whose box the user is sent back to after the message; -1 when none.
EMSCRIPTEN_KEEPALIVE int torvelin_box_to_correct() {
    return shown.failure ? static_cast<int>(shown.failure->toCorrect) : -1;
}

/// @brief The length in bytes of the text the last of the functions above gave.
EMSCRIPTEN_KEEPALIVE std::size_t torvelin_text_bytes() {
    return outgoing.size();
}

} // extern "C"
