#pragma once

#include "calc/conversions.h"
#include "calc/progress.h"

#include <string>
#include <string_view>

// The words in which a failed calculation is told to the user, with nothing of any toolkit: the
// window's message box and the command line say the same.
namespace cli {

/// @brief The heading that names the kind of error: «Переполнение.» or «Деление на ноль.».
std::string_view ErrorHeading(calc::ErrorKind kind);

/// @brief One sentence that tells which quantity failed and why, with the values the
/// calculation had, and names the box to correct by its caption.
///
/// Products and quotients are written with plain spaces around their signs; a display that
/// wraps lines may glue them with no-break spaces.
std::string FailureSentence(const calc::Progress& progress, std::string_view caption);

} // namespace cli
