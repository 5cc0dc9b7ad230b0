/*
 * Runs cli::IsUtf8 over a table of byte strings, each marked well-formed or not, first alone and
 * then inside ASCII text.
 */
#include "utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
    const char* name;
    // Filled from a C string literal, so a NUL byte within it would cut the case short.
    std::string bytes;
    bool valid;
};

// GoogleTest builds test names from this, so case names must be unique and hold only letters,
// digits and underscores.
std::string PrintName(const testing::TestParamInfo<Utf8Case>& info) {
    return info.param.name;
}

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, TellsWellFormedFromNot) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(cli::IsUtf8(c.bytes), c.valid);
    // The same bytes deep inside a long ASCII run, where eight bytes are checked at a time.
    EXPECT_EQ(cli::IsUtf8("0123456789abcdefg" + c.bytes + "0123456789abcdef"), c.valid);
}

// The last case splits its literal because \xD0 would otherwise take the 5 as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Test,
    testing::Values(Utf8Case{"empty", "", true}, Utf8Case{"ascii", "50;1;370", true},
                    Utf8Case{"cyrillic", "Частота тока", true},
                    Utf8Case{"no_break_space", "1\u00A0000", true},
                    Utf8Case{"narrow_no_break_space", "1\u202F000", true},
                    Utf8Case{"four_bytes", "\U0001F600", true},
                    Utf8Case{"last_code_point", "\xF4\x8F\xBF\xBF", true},
                    Utf8Case{"beyond_last_code_point", "\xF4\x90\x80\x80", false},
                    Utf8Case{"stray_continuation", "5\x80", false},
                    Utf8Case{"latin1_byte", "5\xFF", false},
                    Utf8Case{"overlong_two_bytes", "\xC0\xAF", false},
                    Utf8Case{"overlong_three_bytes", "\xE0\x80\xAF", false},
                    Utf8Case{"overlong_four_bytes", "\xF0\x80\x80\xAF", false},
                    Utf8Case{"surrogate", "\xED\xA0\x80", false},
                    Utf8Case{"last_before_surrogates", "\xED\x9F\xBF", true},
                    Utf8Case{"truncated_two_bytes", "\xD0", false},
                    Utf8Case{"truncated_three_bytes", "\xE2\x80", false},
                    Utf8Case{"lead_then_ascii",
                             "\xD0"
                             "5",
                             false}),
    PrintName);

} // namespace
