#pragma once

#include "calc/motor.h"
#include "output_buffer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cli {

inline constexpr std::size_t kRowFields = 5;

/// The five fields of a row, as they came: F, p, U, X and P.
using RowFields = std::array<std::string_view, kRowFields>;
/// The five inputs of a row, read and rounded.
using RowInputs = std::array<std::int16_t, kRowFields>;

/// @brief The calculation of each row of a table: ω, M and Mc as far as the run reached them,
/// then the heading of its error, if any.
class MotorRows final {
public:
    /// @brief Appends the row's results, each after a tab. digitsOnly tells that every field is
    /// digits and nothing else, so wholly a number.
    void Append(const RowFields& fields, bool digitsOnly, OutputBuffer& out);
    /// @brief Appends the results of a row of short whole numbers, read already (ReadShortRow).
    void Append(const RowInputs& inputs, OutputBuffer& out);
    /// @brief Appends the names of the results' columns, each after a tab, to a header line.
    static void AppendColumnNames(OutputBuffer& out);

    /// @brief Rows whose calculation stopped with an error.
    std::uint64_t Errors() const { return errors_; }
    /// @brief Fields that were not wholly one number.
    std::uint64_t PartialFields() const { return partialFields_; }

private:
    void AppendResults(const calc::Results& outcome, OutputBuffer& out);

    std::uint64_t errors_ = 0;
    std::uint64_t partialFields_ = 0;
};

} // namespace cli
