#include "result_texts.h"

#include "calc/integer_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Every 16-bit value, each written over what a longer one left: the text calc::IntegerToText
// gives, nothing more counted.
TEST(ResultTexts, EveryValueAsIntegerToText) {
    const cli::ResultTexts texts;
    char buffer[cli::ResultTexts::kRoom];
    std::memset(buffer, '#', sizeof buffer);
    for (std::int32_t value = std::numeric_limits<std::int16_t>::max();
         value >= std::numeric_limits<std::int16_t>::min(); --value) {
        const char* const end = texts.Write(static_cast<std::int16_t>(value), buffer);
        ASSERT_EQ(std::string(static_cast<const char*>(buffer), end), calc::IntegerToText(value));
    }
}

} // namespace
