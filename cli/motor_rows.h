#pragma once

#include "row_stream.h"

#include <cstdint>

namespace cli {

/// @brief The calculation of each row of a table: ω, M and Mc as far as the run reached them,
/// then the heading of its error, if any.
class MotorRows final : public RowResults {
public:
    void Append(const RowFields& fields, OutputBuffer& out) override;
    void AppendColumnNames(OutputBuffer& out) override;

    /// @brief Rows whose calculation stopped with an error.
    std::uint64_t Errors() const { return errors_; }
    /// @brief Fields that were not wholly one number.
    std::uint64_t PartialFields() const { return partialFields_; }

private:
    std::uint64_t errors_ = 0;
    std::uint64_t partialFields_ = 0;
};

} // namespace cli
