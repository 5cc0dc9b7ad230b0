/*
 * Keeps the form's state between presses. An edit renews a single hint in shown_, while a press
 * replaces shown_ whole, so overtyped formulas come back and a failed run leaves no older results.
 */
#include "form/model.h"

#include "form/table.h"
#include "words/read_hint.h"

#include <cstddef>
#include <variant>

namespace form {
namespace {

std::size_t Index(calc::Input input) {
    return static_cast<std::size_t>(input);
}

} // namespace

// The example goes through TakeText, not EditInput, so edits_ stays blank and a failure before any
// edit points to the first input its check rests on.
Model::Model() {
    for (const Box& row : kBoxes)
        if (const auto* input = std::get_if<calc::Input>(&row.quantity))
            TakeText(*input, row.example);
}

const std::string& Model::EditInput(calc::Input input, std::string_view utf8) {
    edits_.Changed(input);
    return TakeText(input, utf8);
}

const std::string& Model::TakeText(calc::Input input, std::string_view utf8) {
    texts_[Index(input)].assign(utf8);
    return shown_.hints[Index(input)] = words::ReadHint(utf8);
}

void Model::EditResult(calc::Output output) {
    shown_.results[static_cast<std::size_t>(output)].formula.clear();
}

const Shown& Model::Press() {
    shown_ = form::Press({texts_[0], texts_[1], texts_[2], texts_[3], texts_[4]}, edits_);
    return shown_;
}

} // namespace form
