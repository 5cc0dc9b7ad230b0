#include "result_texts.h"

#include <charconv>
#include <limits>

namespace cli {

ResultTexts::ResultTexts()
    : texts_(std::make_unique<Text[]>(std::size_t{std::numeric_limits<std::int16_t>::max()} + 1)) {
    for (std::int32_t value = 0; value <= std::numeric_limits<std::int16_t>::max(); ++value) {
        Text& text = texts_[static_cast<std::size_t>(value)];
        const char* end = std::to_chars(text.digits, text.digits + sizeof text.digits, value).ptr;
        text.length = static_cast<std::uint8_t>(end - text.digits);
    }
}

char* ResultTexts::WriteNegative(std::int16_t value, char* to) {
    return calc::WriteInteger(value, to);
}

} // namespace cli
