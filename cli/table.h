#pragma once

#include "exit_status.h"

#include <cstdio>

namespace cli {

/// @brief Calculates every row of the table read from the file descriptor, writes them to
/// output and, on diagnostics, names each line that is not a row and ends with a summary.
///
/// Success when every line was a row (its calculation's error, if any, is in its last column).
ExitStatus RunTable(int input, std::FILE* output, std::FILE* diagnostics);

} // namespace cli
