#include "short_row.h"

#include "calc/motor.h"
#include "calc/number_from_text.h"
#include "calc/rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The row the general path makes of a line, when it is five short whole numbers: the fields
// split at every tab and ';', each digits alone, read by calc::NumberFromText within 16 bits.
struct Reference {
    cli::RowFields fields;
    std::vector<std::size_t> separators;
};

std::optional<Reference> GeneralShortRow(std::string_view line) {
    Reference row;
    std::vector<std::string_view> fields;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != '\t' && line[i] != ';')
            continue;
        fields.push_back(line.substr(begin, i - begin));
        if (i < line.size())
            row.separators.push_back(i);
        begin = i + 1;
    }
    if (fields.size() != cli::kRowFields)
        return std::nullopt;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::string_view field = fields[k];
        const bool digits = !field.empty() && std::all_of(field.begin(), field.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        if (!digits || calc::NumberFromText(field) > calc::kHighestInteger)
            return std::nullopt;
        row.fields[k] = field;
    }
    return row;
}

// The row read is the reference's: its length, its separators, and inputs that run to the
// results and error that the general reading's do.
void ExpectRowAsReference(const cli::ShortRow& row, std::string_view line,
                          const Reference& reference) {
    EXPECT_EQ(row.length, line.size());
    EXPECT_TRUE(std::equal(row.separators.begin(), row.separators.end(),
                           reference.separators.begin(), reference.separators.end()));
    const calc::Results fast = calc::EvaluateRounded(row.inputs);
    const calc::Results general = calc::EvaluateResults(reference.fields);
    EXPECT_EQ(fast.values, general.values);
    EXPECT_EQ(fast.failure, general.failure);
}

// ReadShortRow takes exactly the first lines that LineReader would tell (up to "\n", less one
// "\r" before it) and the general path reads as short whole numbers; ReadShortLine takes the line
// LineReader tells, with a line end or at the end of the text, when the general path reads it so.
void ExpectAsGeneralPath(std::string_view text) {
    SCOPED_TRACE(std::string(text));
    const std::size_t lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const std::optional<Reference> reference = GeneralShortRow(line);

    cli::ShortRow told;
    ASSERT_EQ(cli::ReadShortLine(line, told), reference.has_value());
    if (reference)
        ExpectRowAsReference(told, line, *reference);

    cli::ShortRow lying;
    const bool ended = lineEnd != std::string_view::npos;
    ASSERT_EQ(cli::ReadShortRow(text, lying), ended && reference ? lineEnd + 1 : 0);
    if (ended && reference)
        ExpectRowAsReference(lying, line, *reference);
}

class ShortRowTest : public testing::TestWithParam<const char*> {};

// Each line with each line end, with none, and with a line after it.
TEST_P(ShortRowTest, ReadsAsTheGeneralPath) {
    for (const char* end : {"\n", "\r\n", "", "\r", "\r\r\n", "\n50;1;370;4;1000\n"})
        ExpectAsGeneralPath(std::string(GetParam()) + end);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShortRowTest,
    testing::Values("50;1;370;4;1000", "50\t1\t370\t4\t1000", "50;1\t370;4\t1000", "0;0;0;0;0",
                    "50;0;370;4;1000", "32767;1;370;4;1000", "50;1;370;4;32767", "50;1;370;4;32768",
                    "65535;1;370;4;1000", "65536;1;370;4;1000", "00000000000000000050;1;370;4;1000",
                    "50;1;370;53;1000", "2609;1;370;0;1000", "50;1;370;4", "50;1;370;4;1000;",
                    "50;1;370;4;1000;7", ";50;1;370;4;1000", "50;;370;4;1000", "50;1;370;4;",
                    "50;1;370;4;1000 ", " 50;1;370;4;1000", "50 ;1;370;4;1000", "+50;1;370;4;1000",
                    "-50;1;370;4;1000", "50;1;370;4;-0", "50.0;1;370;4;1000", "50,5;1;370;4;1000",
                    "5e1;1;370;4;1000", "50;1;370;4;1000\r", "50;1;370;4;1e3", "", ";;;;",
                    "F;p;U;X;P", "50;1;370;4;\xD9\xA5"));

// Lines of digits and separators with now and then a byte of another number, of none or of a
// line end, as a table that is not all short whole numbers has them, the same every run.
TEST(ShortRowMixed, ReadsAsTheGeneralPath) {
    const std::string_view bytes = "0123456789;\t;\t 1-+.e,x\r\n\n";
    std::mt19937 random(2026);
    std::uniform_int_distribution<std::size_t> length(0, 28);
    std::uniform_int_distribution<std::size_t> digitOrSeparator(0, 11);
    std::uniform_int_distribution<std::size_t> any(0, bytes.size() - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int n = 0; n < 20000; ++n) {
        std::string line(length(random), '0');
        for (char& c : line)
            c = bytes[percent(random) < 97 ? digitOrSeparator(random) : any(random)];
        ExpectAsGeneralPath(line + "\n");
    }
}

} // namespace
