#pragma once

#include "line_reader.h"
#include "motor_rows.h"
#include "output_buffer.h"

#include <cstdint>
#include <cstdio>

namespace cli {

struct LineCounts {
    std::uint64_t rows = 0;      ///< rows written out, the header not counted
    std::uint64_t malformed = 0; ///< lines that are not rows, each named on the diagnostics
    bool readFailed = false;     ///< the input stopped with an error
};

/// @brief Copies a table from the reader to out, row by row: the five fields that a tab or ';'
/// separates, tab-separated, then the row's results from motors.
///
/// The first row whose fields none begins with a number is a header, written with the names of
/// the results' columns added. A line that is empty, not UTF-8, too long or not of five fields
/// is named by its number on the diagnostics, and the next lines go on. A UTF-8 byte order mark
/// before the first line is dropped. Every row is ended (MotorRows::EndRow) when it returns.
LineCounts StreamRows(LineReader& reader, OutputBuffer& out, std::FILE* diagnostics,
                      MotorRows& motors);

} // namespace cli
