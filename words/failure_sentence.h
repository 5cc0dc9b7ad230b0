#pragma once

#include "calc/progress.h"

#include <string>
#include <string_view>

namespace words {

/// @brief One sentence that tells which quantity failed and why, with the values the calculation
/// had (a rounding that made a value 0 included), and names the box to correct by its caption.
std::string FailureSentence(const calc::Progress& progress, std::string_view caption);

} // namespace words
