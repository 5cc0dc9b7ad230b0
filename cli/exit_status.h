#pragma once

namespace cli {

/// What the program's exit status tells; the help lists them.
enum class ExitStatus : int {
    Success = 0,
    BadInputOrOutput = 1, ///< lines of a table that are not rows, or a failed read or write
    Usage = 2,
    Overflow = 3,
    DivisionByZero = 4,
};

} // namespace cli
