#pragma once

#include "calc/motor.h"
#include "output_buffer.h"
#include "result_texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace cli {

inline constexpr std::size_t kRowFields = 5;

/// The five fields of a row, as they came: F, p, U, X and P.
using RowFields = std::array<std::string_view, kRowFields>;
/// The five inputs of a row, read and rounded.
using RowInputs = std::array<std::int16_t, kRowFields>;

/// @brief The calculation of each row of a table: ω, M and Mc as far as the run reached them,
/// then the heading of its error, if any.
///
/// A row's results go out once the next row's calculation has begun: its divisions then overlap
/// the writing of the row before, whose branches on its digits would otherwise wait for them.
class MotorRows final {
public:
    /// @brief Calculates a row that is not five short whole numbers, then ends the row begun
    /// before it. The row's own results wait for the next row or for EndRow; its fields go out in
    /// between.
    void BeginRow(const RowFields& fields, OutputBuffer& out);
    /// @brief BeginRow for a row of short whole numbers, read already (ReadShortRow or
    /// ReadShortLine, the one reader of such rows).
    void BeginRow(const RowInputs& inputs, OutputBuffer& out);
    /// @brief Ends the row begun last, if not yet ended: its results, each after a tab, the
    /// heading of its error, if any, and the line end.
    void EndRow(OutputBuffer& out);
    /// @brief Appends the names of the results' columns, each after a tab, to a header line.
    static void AppendColumnNames(OutputBuffer& out);

    /// @brief Rows whose calculation stopped with an error.
    std::uint64_t Errors() const { return errors_; }
    /// @brief Fields that were not wholly one number.
    std::uint64_t PartialFields() const { return partialFields_; }

private:
    void Begin(const calc::Results& results, OutputBuffer& out);
    // The row's results, the heading of its error and the line end.
    void AppendResults(const calc::Results& results, OutputBuffer& out);

    ResultTexts texts_;
    std::optional<calc::Results> open_; // the results of the row begun last, not yet ended
    std::uint64_t errors_ = 0;
    std::uint64_t partialFields_ = 0;
};

} // namespace cli
