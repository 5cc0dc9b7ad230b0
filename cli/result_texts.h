#pragma once

#include "calc/integer_text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace cli {

/// @brief The texts of 16-bit results as calc::WriteInteger writes them, made by to_chars once
/// for every value from 0 to 9999, as nearly all results are. Copied from the table, a result's
/// text costs no branch on how many digits it has: in a table of rows no branch predictor
/// guesses that, and each wrong guess costs more than the copy.
class ResultTexts {
public:
    /// Room that Write needs at `to`, whatever the value.
    static constexpr std::size_t kRoom = calc::kIntegerTextSize;

    ResultTexts();

    /// @brief Writes the value's text at to, which has kRoom bytes of room; the end of it.
    char* Write(std::int16_t value, char* to) const {
        if (static_cast<std::uint16_t>(value) >= kTabulated) // negative ones too
            return WriteUntabulated(value, to);
        const Text& text = texts_[static_cast<std::size_t>(value)];
        std::memcpy(to, text.digits, sizeof text.digits); // the whole slot, whatever the length
        return to + text.length;
    }

private:
    static constexpr std::size_t kTabulated = 10000;

    struct Text {
        char digits[4];
        std::uint8_t length;
    };
    static_assert(kTabulated <= 10'000, "each text in four digits");
    static_assert(sizeof Text::digits <= kRoom);

    // Out of line, as rare as they are: the table's loop stays small.
    static char* WriteUntabulated(std::int16_t value, char* to);

    std::unique_ptr<Text[]> texts_;
};

} // namespace cli
