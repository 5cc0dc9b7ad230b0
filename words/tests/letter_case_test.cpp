#include "words/letter_case.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct CaseCase {
    const char* name;
    std::string text;
    std::string lowered;
};

// A failure names the case, not its bytes.
void PrintTo(const CaseCase& c, std::ostream* out) {
    *out << c.name;
}

class LetterCaseTest : public testing::TestWithParam<CaseCase> {};

TEST_P(LetterCaseTest, LowersTheFirstLetterOnly) {
    EXPECT_EQ(words::WithLowerCaseStart(GetParam().text), GetParam().lowered);
}

// The Cyrillic capitals lie in two runs whose small letters are in two others: А to П (D0 90 to
// D0 9F) lower to D0 B0 to D0 BF, Р to Я (D0 A0 to D0 AF) to D1 80 to D1 8F, and Ѐ to Џ (D0 80
// to D0 8F), Ё among them, to D1 90 to D1 9F.
INSTANTIATE_TEST_SUITE_P(
    Table, LetterCaseTest,
    testing::Values(CaseCase{"first_of_a_to_pe", "Угловая скорость", "угловая скорость"},
                    CaseCase{"em", "Момент двигателя", "момент двигателя"},
                    CaseCase{"a", "Абв", "абв"}, CaseCase{"pe_last_of_its_run", "П", "п"},
                    CaseCase{"er_first_of_the_next", "Р", "р"}, CaseCase{"ya", "Яма", "яма"},
                    CaseCase{"yo", "Ёлка", "ёлка"}, CaseCase{"dzhe", "Џ", "џ"},
                    CaseCase{"latin", "Ohm", "ohm"}, CaseCase{"small_already", "момент", "момент"},
                    CaseCase{"small_yo_already", "ё", "ё"},
                    CaseCase{"greek_stays", "Ωмега", "Ωмега"},
                    CaseCase{"digit_first", "3 Момента", "3 Момента"}, CaseCase{"empty", "", ""},
                    CaseCase{"lead_byte_alone", "\xD0", "\xD0"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
