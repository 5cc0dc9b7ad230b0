#pragma once

#include "calc/quantities.h"
#include "form/edit_order.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace form {

/// What a result's box shows after a press.
struct ResultShown {
    /// The result; nothing where the run stopped before it, and the box is emptied, so that no
    /// box keeps a result of earlier inputs.
    std::optional<std::string> text;
    /// How the result was formed, kept together where a line must not break; empty where the
    /// run did not reach it.
    std::string formula;
};

/// The message of a run that failed, and the box it sends the user back to.
struct FailureShown {
    std::string_view heading; ///< the kind of error: «Переполнение.», «Деление на ноль.»
    std::string sentence; ///< what failed and why, naming the box to correct
    calc::Input toCorrect;
};

/// Everything a press of «Вычислить» shows.
struct Shown {
    std::array<ResultShown, 3> results; ///< in the order of calc::Output
    /// What each input's text was read as, in the order of calc::Input; a box whose hint is not
    /// empty shows the mark of a text not wholly read.
    std::array<std::string, 5> hints;
    /// The results in one sentence, for screen readers; empty when the run failed, whose message
    /// tells of it instead.
    std::string announcement;
    std::optional<FailureShown> failure; ///< nothing when the run completed
};

/// @brief What a press of «Вычислить» shows, from the texts of the input boxes (UTF-8, in the
/// order of calc::Input) and the order in which the user changed them.
Shown Press(const std::array<std::string_view, 5>& texts, const EditOrder& edits);

} // namespace form
