// The form as the page calls it, through web/bridge.js: one form::Model, told what the user did
// and asked what the form now shows. A text crosses as UTF-8 bytes: the bridge puts it into a
// buffer this module gives it before the call that takes it, and reads each text the module gives
// where its Text says. No text is ever evaluated.
#include "calc/quantities.h"
#include "form/model.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

form::Model model;
// The text the page put for the next call that takes one.
std::string incoming;
// The text the page reads next: where its bytes are, and how many (it may hold a NUL of the
// user's). Read by the bridge as two 32-bit words.
struct Text {
    const char* data;
    std::uint32_t size;
};
static_assert(sizeof(Text) == 8, "the bridge reads a Text as two 32-bit words");
std::string outgoing;
Text given{};

bool IsInput(int input) {
    return input >= 0 && input < static_cast<int>(model.Showing().hints.size());
}
bool IsOutput(int output) {
    return output >= 0 && output < static_cast<int>(model.Showing().results.size());
}

const Text* Give(std::string_view text) {
    outgoing.assign(text);
    given = {outgoing.data(), static_cast<std::uint32_t>(outgoing.size())};
    return &given;
}

const form::Shown& Shown() {
    return model.Showing();
}

} // namespace

extern "C" {

/// @brief A buffer of BYTES bytes, which the page fills with the text the next call takes.
EMSCRIPTEN_KEEPALIVE char* torvelin_text_buffer(std::size_t bytes) {
    incoming.assign(bytes, '\0');
    return incoming.data();
}

/// @brief The user changed the text of INPUT's box (in the order of calc::Input) to the text in
/// the buffer; what the box now tells of it, its hint.
EMSCRIPTEN_KEEPALIVE const Text* torvelin_edit(int input) {
    return Give(IsInput(input) ? model.EditInput(static_cast<calc::Input>(input), incoming) : "");
}

/// @brief INPUT's box holds the text in the buffer, which the user did not type there (the
/// browser restored it); its hint.
EMSCRIPTEN_KEEPALIVE const Text* torvelin_take_text(int input) {
    return Give(IsInput(input) ? model.TakeText(static_cast<calc::Input>(input), incoming) : "");
}

/// @brief The user changed the box of OUTPUT (in the order of calc::Output).
EMSCRIPTEN_KEEPALIVE void torvelin_edit_result(int output) {
    if (IsOutput(output))
        model.EditResult(static_cast<calc::Output>(output));
}

/// @brief A press of «Вычислить»; what it shows is read below.
EMSCRIPTEN_KEEPALIVE void torvelin_press() {
    model.Press();
}

/// @brief Whether OUTPUT's box shows a result (1) or is empty (0).
EMSCRIPTEN_KEEPALIVE int torvelin_result_written(int output) {
    return IsOutput(output) && Shown().results[output].text.has_value();
}

EMSCRIPTEN_KEEPALIVE const Text* torvelin_result_text(int output) {
    return Give(IsOutput(output) ? Shown().results[output].text.value_or(std::string()) : "");
}

EMSCRIPTEN_KEEPALIVE const Text* torvelin_result_formula(int output) {
    return Give(IsOutput(output) ? Shown().results[output].formula : "");
}

EMSCRIPTEN_KEEPALIVE const Text* torvelin_hint(int input) {
    return Give(IsInput(input) ? Shown().hints[input] : "");
}

EMSCRIPTEN_KEEPALIVE const Text* torvelin_announcement() {
    return Give(Shown().announcement);
}

/// @brief Whether the last press failed: then a message tells why.
EMSCRIPTEN_KEEPALIVE int torvelin_failed() {
    return Shown().failure.has_value();
}

EMSCRIPTEN_KEEPALIVE const Text* torvelin_failure_heading() {
    return Give(Shown().failure ? Shown().failure->heading : "");
}

EMSCRIPTEN_KEEPALIVE const Text* torvelin_failure_sentence() {
    return Give(Shown().failure ? std::string_view(Shown().failure->sentence) : "");
}

/// @brief The input whose box the user is sent back to after the message; -1 when none.
EMSCRIPTEN_KEEPALIVE int torvelin_box_to_correct() {
    return Shown().failure ? static_cast<int>(Shown().failure->toCorrect) : -1;
}

} // extern "C"
