#pragma once

#include "line_reader.h"
#include "output_buffer.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace cli {

/// The five fields of a row, as they came: F, p, U, X and P.
using RowFields = std::array<std::string_view, 5>;

/// @brief What a table's rows get after their five fields.
class RowResults {
public:
    virtual ~RowResults() = default;
    /// @brief Appends the row's results, each after a tab.
    virtual void Append(const RowFields& fields, OutputBuffer& out) = 0;
    /// @brief Appends the names of the results' columns, each after a tab, to a header line.
    virtual void AppendColumnNames(OutputBuffer& out) = 0;
};

struct LineCounts {
    std::uint64_t rows = 0;      ///< rows written out, the header not counted
    std::uint64_t malformed = 0; ///< lines that are not rows, each named on the diagnostics
    bool readFailed = false;     ///< the input stopped with an error
};

/// @brief Copies a table from the reader to out, row by row: the five fields that a tab or ';'
/// separates, tab-separated, then the row's results.
///
/// The first row whose fields none begins with a number is a header, written with the names of
/// the results' columns added. A line that is empty, not UTF-8, too long or not of five fields
/// is named by its number on the diagnostics, and the next lines go on. A UTF-8 byte order mark
/// before the first line is dropped.
LineCounts StreamRows(LineReader& reader, OutputBuffer& out, std::FILE* diagnostics,
                      RowResults& results);

} // namespace cli
