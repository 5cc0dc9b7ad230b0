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
};

/// @brief Reads a line of five short whole numbers (calc::ReadShortWholeNumber), one tab or ';'
/// between each two: the row that the general split and reading make of it, in one pass. False
/// for any other line, which they then take.
bool ReadShortRow(std::string_view line, ShortRow& row);

} // namespace cli
