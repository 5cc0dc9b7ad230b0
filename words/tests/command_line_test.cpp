/*
 * Checks the command line's words against fixed text: the help in Russian and English, and the
 * messages about options, values, skipped lines, failed reading or writing, and the summary. One
 * table pairs a language with the start and the facts of its help; the other pairs a finished
 * message with the text expected. Line breaks and invisible direction marks count in the
 * comparison, so a change of wording has to be made here too.
 */
#include "words/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using words::Language;

struct HelpCase {
    const char* name;
    Language language;
    std::string usage;              // its first line
    // Line breaks inside a fact count: "\nдлиннее" is found only where the word starts a line, so
    // rewrapping the help can fail the test.
    std::vector<std::string> facts; // as the help must state them
};

class HelpTest : public testing::TestWithParam<HelpCase> {};

// The help writes in the facts it names from where they are set; none is left as a mark.
TEST_P(HelpTest, StartsWithTheUsageAndStatesTheFacts) {
    const HelpCase& c = GetParam();
    const std::string help = words::Help(c.language, 1048576);
    // The usage must be a prefix of the help, so the two texts cannot drift apart.
    EXPECT_TRUE(help.starts_with(words::Usage(c.language)));
    EXPECT_TRUE(words::Usage(c.language).starts_with(c.usage));
    // Any '{' is taken for a mark not filled in, so the help cannot hold a literal brace.
    EXPECT_EQ(help.find('{'), std::string::npos);
    for (const std::string& fact : c.facts)
        EXPECT_NE(help.find(fact), std::string::npos) << fact;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HelpTest,
    testing::Values(HelpCase{"russian",
                             Language::Russian,
                             "Использование:\n",
                             {"ω = F × 6.28 ÷ p,\n", "(от -32768 до 32767).\n",
                              "\nдлиннее 1048576 байт или"}},
                    HelpCase{"english",
                             Language::English,
                             "Usage:\n",
                             {"ω = F × 6.28 ÷ p, the motor's\n", "integers (-32768 to 32767).\n",
                              "longer than 1048576 bytes or"}}),
    [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

// A second limit, unlike the 1048576 of the table, shows that the number comes from the argument.
TEST(HelpTest, WritesInTheLongestLineItIsGiven) {
    EXPECT_NE(words::Help(Language::English, 77).find("longer than 77 bytes"), std::string::npos);
}

struct MessageCase {
    const char* name;
    std::string message;
    std::string expected;
};

class MessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageTest, SaysWhatWentWrong) {
    EXPECT_EQ(GetParam().message, GetParam().expected);
}

// LineSkipped puts the line number before the reason that FieldCount or TooLong returns;
// FieldCount(4, 5) tells of 4 fields found where 5 are needed. The summary's skipped count is 2^64
// - 1, the largest 64-bit unsigned value, which must come out in full.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageTest,
    testing::Values(
        MessageCase{"unknown_option_russian", words::UnknownOption("--x", Language::Russian),
                    "неизвестный параметр «\u2068--x\u2069»"},
        MessageCase{"unknown_option_english", words::UnknownOption("--x", Language::English),
                    "unknown option «\u2068--x\u2069»"},
        MessageCase{"not_five_values_russian", words::NotFiveValues(2, Language::Russian),
                    "нужны пять значений двигателя, дано: 2"},
        MessageCase{"not_five_values_english", words::NotFiveValues(4, Language::English),
                    "five values of the motor are needed, 4 given"},
        MessageCase{"line_skipped", words::LineSkipped(12, words::FieldCount(4, 5)),
                    "строка 12: полей 4 вместо 5; строка пропущена"},
        MessageCase{"line_too_long", words::LineSkipped(3, words::TooLong(1048576)),
                    "строка 3: длиннее 1048576 байт; строка пропущена"},
        MessageCase{"input_not_read", words::InputNotRead(7, "Input/output error"),
                    "строка 7: ввод не прочитан: Input/output error"},
        MessageCase{"output_not_written", words::OutputNotWritten("No space left on device"),
                    "вывод не записан: No space left on device"},
        MessageCase{
            "summary",
            words::TableSummary(
                {.rows = 5, .errors = 2, .partialFields = 1, .skipped = 18446744073709551615u}),
            "строк: 5, с ошибкой расчёта: 2, полей не только с числом: 1, пропущено "
            "строк: 18446744073709551615"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

} // namespace
