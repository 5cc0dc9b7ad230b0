#pragma once

#include "calc/quantities.h"
#include "form/edit_order.h"
#include "form/press.h"

#include <array>
#include <string>
#include <string_view>

namespace form {

/// @brief The form between presses: the texts of its five inputs, the order in which the user
/// changed them, and what the form shows: each input's hint, and the results of the last press
/// with their formulas. The window and the page each hold one and display what it answers.
class Model {
public:
    /// @brief The form as it opens: the example's texts, each read, and no results.
    Model();

    /// @brief The user changed the text of INPUT's box (typed, pasted, dropped, undone, set by
    /// an assistive technology) to UTF8; what the box now tells of it: its hint.
    const std::string& EditInput(calc::Input input, std::string_view utf8);
    /// @brief INPUT's box holds UTF8 without the user having changed it (a browser that restores
    /// a form it reopens); its hint.
    const std::string& TakeText(calc::Input input, std::string_view utf8);
    /// @brief The user changed OUTPUT's box: its formula no longer tells how its text was formed.
    void EditResult(calc::Output output);
    /// @brief A press of «Вычислить» on the texts as they are: everything it shows.
    const Shown& Press();

    /// @brief What the form shows now.
    const Shown& Showing() const { return shown_; }

private:
    std::array<std::string, 5> texts_;
    EditOrder edits_;
    Shown shown_;
};

} // namespace form
