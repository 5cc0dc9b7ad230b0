/*
 * Checks the texts that torvelin-cli shows its user, by calling the functions that make them and
 * looking at what they return. The help is long, so it is checked by its first line, by facts it
 * must contain and by having no placeholder left; the short messages are compared whole. Both sets
 * are tables of cases, and each case runs as a test of its own, so a new message needs only a new
 * entry.
 */
#include "messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cli::Language;

struct HelpCase {
    const char* name;
    Language language;
    std::string usage;              // its first line
    // Parts of the text, some with the line ends around them, so that a change of wording or of
    // line breaks in these places fails the case.
    std::vector<std::string> facts; // as the help must state them
};

class HelpTest : public testing::TestWithParam<HelpCase> {};

// The help writes in the facts it names from where they are set; none is left as a mark.
TEST_P(HelpTest, StartsWithTheUsageAndStatesTheFacts) {
    const HelpCase& c = GetParam();
    // The length is passed in, and the facts of both languages hold the same 1048576 in digits,
    // which ties the text to the number given.
    const std::string help = cli::Help(c.language, 1048576);
    EXPECT_TRUE(help.starts_with(cli::Usage(c.language)));
    EXPECT_TRUE(cli::Usage(c.language).starts_with(c.usage));
    EXPECT_EQ(help.find('{'), std::string::npos);
    for (const std::string& fact : c.facts)
        EXPECT_NE(help.find(fact), std::string::npos) << fact;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HelpTest,
    testing::Values(
        HelpCase{"russian",
                 Language::Russian,
                 "Использование:\n",
                 {"ω = F × 6.28 ÷ p,\n", "M = 3 × U² ÷ (2 × ω × X) и", "Mc = P ÷ ω,\n",
                  "(от -32768 до 32767).\n", "\nдлиннее 1048576 байт или",
                  "\nКоды выхода:\n  0  расчёт выполнен (", "\n  1  в таблице есть",
                  "\n  2  неверные аргументы\n", "\n  3  переполнение (один двигатель)\n",
                  "\n  4  деление на ноль (один двигатель)\n\n  -h, --help"}},
        HelpCase{"english",
                 Language::English,
                 "Usage:\n",
                 {"ω = F × 6.28 ÷ p, the motor's\n", "M = 3 × U² ÷ (2 × ω × X) and",
                  "Mc = P ÷ ω, as", "integers (-32768 to 32767).\n", "longer than 1048576 bytes or",
                  "\nExit status:\n  0  calculated (", "\n  1  lines of the table",
                  "\n  2  wrong arguments\n", "\n  3  overflow (one motor)\n",
                  "\n  4  division by zero (one motor)\n\n  -h, --help"}}),
    [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

TEST(HelpTest, WritesInTheLongestLineItIsGiven) {
    // Another number than in the cases above: a help with 1048576 fixed in its text would pass
    // those and fail here.
    EXPECT_NE(cli::Help(Language::English, 77).find("longer than 77 bytes"), std::string::npos);
}

// The message is made as the test runs, so that a throw fails its case alone.
struct MessageCase {
    const char* name;
    std::string (*message)();
    std::string expected;
};

class MessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageTest, SaysWhatWentWrong) {
    EXPECT_EQ(GetParam().message(), GetParam().expected);
}

// The quoted option stands between U+2068 and U+2069, the Unicode marks that isolate the direction
// of a piece of text. They are seldom visible, yet the comparison counts them.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageTest,
    testing::Values(
        MessageCase{"unknown_option_russian",
                    [] { return cli::UnknownOption("--x", Language::Russian); },
                    "неизвестный параметр «\u2068--x\u2069»"},
        MessageCase{"unknown_option_english",
                    [] { return cli::UnknownOption("--x", Language::English); },
                    "unknown option «\u2068--x\u2069»"},
        MessageCase{"not_five_values_russian",
                    [] { return cli::NotFiveValues(2, Language::Russian); },
                    "нужны пять значений двигателя, дано: 2"},
        MessageCase{"not_five_values_english",
                    [] { return cli::NotFiveValues(4, Language::English); },
                    "five values of the motor are needed, 4 given"},
        MessageCase{"line_skipped", [] { return cli::LineSkipped(12, cli::FieldCount(4, 5)); },
                    "строка 12: полей 4 вместо 5; строка пропущена"},
        MessageCase{"line_too_long", [] { return cli::LineSkipped(3, cli::TooLong(1048576)); },
                    "строка 3: длиннее 1048576 байт; строка пропущена"},
        MessageCase{"input_not_read", [] { return cli::InputNotRead(7, "Input/output error"); },
                    "строка 7: ввод не прочитан: Input/output error"},
        MessageCase{"output_not_written",
                    [] { return cli::OutputNotWritten("No space left on device"); },
                    "вывод не записан: No space left on device"},
        MessageCase{
            "summary",
            [] {
                // The largest unsigned 64-bit number, 2^64 - 1, shows that a count is neither
                // narrowed nor printed as signed, which would give -1. The four counts all differ,
                // so two of them swapped in the text would be noticed.
                return cli::TableSummary(
                    {.rows = 5, .errors = 2, .partialFields = 1, .skipped = 18446744073709551615u});
            },
            "строк: 5, с ошибкой расчёта: 2, полей не только с числом: 1, пропущено "
            "строк: 18446744073709551615"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

} // namespace
