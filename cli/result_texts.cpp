/*
 * Fills the table of texts once, at construction, and leaves the values outside it to
 * calc::WriteInteger.
 */
#include "result_texts.h"

#include <charconv>

namespace cli {

ResultTexts::ResultTexts() : texts_(std::make_unique<Text[]>(kTabulated)) {
    for (std::size_t value = 0; value < kTabulated; ++value) {
        Text& text = texts_[value];
        // No terminating zero is written, so 9999 just fits.
        const char* end = std::to_chars(text.digits, text.digits + sizeof text.digits, value).ptr;
        text.length = static_cast<std::uint8_t>(end - text.digits);
    }
}

char* ResultTexts::WriteUntabulated(std::int16_t value, char* to) {
    return calc::WriteInteger(value, to);
}

} // namespace cli
