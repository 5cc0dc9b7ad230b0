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

std::string Repeated(int count, const std::string& text) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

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
        // Beyond a double's range the run's message tells of the overflow; the hint says nothing.
        HintCase{"beyond_the_range_then_text", "1e400abc", false, ""},
        HintCase{"no_break_space_after", "50\u00A0", true, ""},
        HintCase{"narrow_no_break_space_after", "50\u202F", true, ""},
        HintCase{"blanks_around", "\u00A0\t50\u202F\r\n", true, ""},
        HintCase{"unit_after_no_break_space", "50\u00A0Гц", false,
                 "Прочитано число 50, «\u2068Гц\u2069» не прочитано."},
        HintCase{"unit_then_no_break_space", "50 Гц\u00A0", false,
                 "Прочитано число 50, «\u2068Гц\u2069» не прочитано."},
        HintCase{"thin_space_is_no_blank", "50\u2009", false,
                 "Прочитано число 50, «\u2068\u2009\u2069» не прочитано."},
        HintCase{"only_no_break_spaces", "\u00A0\u202F", false, "Пустое поле читается как 0."},
        HintCase{
            "decimal_comma", "1,5", false,
            "Прочитано число 1, «\u2068,5\u2069» не прочитано. Десятичный разделитель — точка."},
        // What the user typed keeps its own direction inside the quotes; an embedding or override
        // it opens ends at the isolate's end, and our words after it read left to right.
        HintCase{"right_to_left_override", "50\u202Eабв", false,
                 "Прочитано число 50, «\u2068\u202Eабв\u2069» не прочитано."},
        HintCase{"right_to_left_embedding", "50\u202Bабв", false,
                 "Прочитано число 50, «\u2068\u202Bабв\u2069» не прочитано."},
        HintCase{"right_to_left_mark", "50\u200Fабв", false,
                 "Прочитано число 50, «\u2068\u200Fабв\u2069» не прочитано."},
        HintCase{"hebrew_after_the_number", "50 שלום", false,
                 "Прочитано число 50, «\u2068שלום\u2069» не прочитано."},
        HintCase{"hebrew_alone", "שלום", false,
                 "Числа в начале поля нет, оно читается как 0: «\u2068שלום\u2069» не прочитано."},
        // The override counts as one of the 24 characters shown.
        HintCase{"override_cut", "50\u202E" + Repeated(30, "ש"), false,
                 "Прочитано число 50, «\u2068\u202E" + Repeated(23, "ש") +
                     "\u2069…» не прочитано."},
        // The user's own isolates: one that closes nothing of theirs would close ours, one left
        // open would take our closing mark for its own.
        HintCase{"stray_pop_isolate", "50\u2069\u202Eабв", false,
                 "Прочитано число 50, «\u2068\u202Eабв\u2069» не прочитано."},
        HintCase{"isolate_left_open", "50\u2067abc", false,
                 "Прочитано число 50, «\u2068\u2067abc\u2069\u2069» не прочитано."},
        HintCase{"isolate_closed", "50\u2067abc\u2069d", false,
                 "Прочитано число 50, «\u2068\u2067abc\u2069d\u2069» не прочитано."},
        HintCase{"isolate_cut_open", "50\u2067" + std::string(30, 'x') + "\u2069", false,
                 "Прочитано число 50, «\u2068\u2067" + std::string(23, 'x') +
                     "\u2069\u2069…» не прочитано."}),
    [](const testing::TestParamInfo<HintCase>& info) { return info.param.name; });

} // namespace
