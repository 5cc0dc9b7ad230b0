/*
 * Checks that integers of up to 32 bits are written as plain decimal digits, with a leading minus
 * where negative, one table row for each value.
 */
#include "calc/integer_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct TextCase {
    const char* name;
    std::int32_t value;
    const char* text;
};

class IntegerToTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(IntegerToTextTest, WritesPlainDigits) {
    EXPECT_EQ(calc::IntegerToText(GetParam().value), GetParam().text);
}

// -32768 * -32768 is the largest product two 16-bit integers can have, and it still fits 32 bits.
// INT32_MIN has no positive counterpart in its type, so its digits cannot come from negating it
// first.
INSTANTIATE_TEST_SUITE_P(Table, IntegerToTextTest,
                         testing::Values(TextCase{"rotor_speed", 314, "314"},
                                         TextCase{"zero", 0, "0"}, TextCase{"negative", -3, "-3"},
                                         TextCase{"lowest", -32768, "-32768"},
                                         TextCase{"highest", 32767, "32767"},
                                         TextCase{"thousands_not_grouped", 1000, "1000"},
                                         // the exact products a failure tells of
                                         TextCase{"denominator_beyond_16_bits", 628 * 53, "33284"},
                                         TextCase{"lowest_squared", -32768 * -32768, "1073741824"},
                                         TextCase{"lowest_32_bits", INT32_MIN, "-2147483648"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
