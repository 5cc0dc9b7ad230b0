#include "words/results_announcement.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace {

struct AnnouncementCase {
    const char* name;
    std::array<std::string_view, 3> results;
    std::string sentence;
};

// A failure names the case, not its bytes.
void PrintTo(const AnnouncementCase& c, std::ostream* out) {
    *out << c.name;
}

class ResultsAnnouncementTest : public testing::TestWithParam<AnnouncementCase> {};

// The captions as sentences name them: no blank before «Момент двигателя», no final period, and
// every caption but the first in lower case.
TEST_P(ResultsAnnouncementTest, NamesEachResultByItsCaption) {
    EXPECT_EQ(words::ResultsAnnouncement(GetParam().results), GetParam().sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResultsAnnouncementTest,
    testing::Values(AnnouncementCase{"example",
                                     {"314", "163", "3"},
                                     "Угловая скорость ротора 314, момент двигателя 163, момент "
                                     "статической нагрузки 3"},
                    AnnouncementCase{"signs_and_zero",
                                     {"-1", "-2", "0"},
                                     "Угловая скорость ротора -1, момент двигателя -2, момент "
                                     "статической нагрузки 0"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
