#pragma once

#include "motor_rows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cli {

/// A line of five short whole numbers, as most tables' rows are, read.
struct ShortRow {
    std::array<std::int16_t, kRowFields> inputs;        ///< F, p, U, X and P, read and rounded
    std::array<std::size_t, kRowFields - 1> separators; ///< where the tabs and ';' lie
    std::size_t length;                                 ///< the line's, its line end aside
};

/// @brief Reads the line at the start of text when it is five short whole numbers
/// (calc::ReadShortWholeNumber), one tab or ';' between each two, ended by "\n" or "\r\n": the
/// row that the general split and reading make of the line LineReader tells, in one pass that
/// also finds its end. The bytes it takes, line end included; 0 for any other text, whose line
/// LineReader then tells, for ReadShortLine and, failing that, the general split.
std::size_t ReadShortRow(std::string_view text, ShortRow& row);

/// @brief Whether a line told already, its line end taken off, is five short whole numbers as
/// ReadShortRow reads them, and if so, the row: for the lines that ReadShortRow could not take
/// where they lay (at the end of what was read, or after a byte order mark).
bool ReadShortLine(std::string_view line, ShortRow& row);

} // namespace cli
