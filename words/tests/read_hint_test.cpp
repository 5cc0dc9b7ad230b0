#include "words/read_hint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HintCase {
    const char* name;
    std::string text;
    bool whollyNumber;
    std::string hint;
};

class ReadHintTest : public testing::TestWithParam<HintCase> {};

// Blanks are what the calculation skips, wherever they stand: a number with blanks after it is
// read whole and needs no hint.
TEST_P(ReadHintTest, TellsWhatWasLeftUnread) {
    const HintCase& c = GetParam();
    EXPECT_EQ(words::IsWhollyNumber(c.text), c.whollyNumber);
    EXPECT_EQ(words::ReadHint(c.text), c.hint);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadHintTest,
    testing::Values(
        HintCase{"plain", "50", true, ""}, HintCase{"space_after", "50 ", true, ""},
        HintCase{"no_break_space_after", "50\u00A0", true, ""},
        HintCase{"narrow_no_break_space_after", "50\u202F", true, ""},
        HintCase{"blanks_around", "\u00A0\t50\u202F\r\n", true, ""},
        HintCase{"unit_after_no_break_space", "50\u00A0Гц", false,
                 "Прочитано число 50, «Гц» не прочитано."},
        HintCase{"unit_then_no_break_space", "50 Гц\u00A0", false,
                 "Прочитано число 50, «Гц» не прочитано."},
        HintCase{"thin_space_is_no_blank", "50\u2009", false,
                 "Прочитано число 50, «\u2009» не прочитано."},
        HintCase{"only_no_break_spaces", "\u00A0\u202F", false, "Пустое поле читается как 0."},
        HintCase{"decimal_comma", "1,5", false,
                 "Прочитано число 1, «,5» не прочитано. Десятичный разделитель — точка."}),
    [](const testing::TestParamInfo<HintCase>& info) { return info.param.name; });

} // namespace
