#pragma once

#include "exit_status.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace cli {

/// @brief Calculates one motor from the texts of F, p, U, X and P: the results it reaches on one
/// line of output; on diagnostics, a warning for each text that is not wholly one number and,
/// when the calculation fails, the kind of error and its explanation.
ExitStatus CalculateOneMotor(const std::array<std::string_view, 5>& texts, std::FILE* output,
                             std::FILE* diagnostics);

} // namespace cli
