/*
 * Compares the glued sentence byte for byte with the expected one, in which "_" stands for a
 * no-break space, as that space looks like an ordinary one in source.
 */
#include "words/kept_together.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kNoBreak = "\u00A0";

struct KeptCase {
    const char* name;
    std::string sentence;
    std::string kept;
};

class KeptTogetherTest : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptTogetherTest, GluesWhatMustNotStartALine) {
    EXPECT_EQ(words::KeptTogether(GetParam().sentence), GetParam().kept);
}

// The replacement contains no "_", so each pass leaves one mark fewer and the loop ends. Sentences
// with an underscore of their own cannot be written this way.
std::string Glued(std::string text) {
    for (std::size_t at = text.find('_'); at != std::string::npos; at = text.find('_'))
        text.replace(at, 1, kNoBreak);
    return text;
}

// The last two rows expect their text back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, KeptTogetherTest,
    testing::Values(KeptCase{"product", "2 × 314 × 4", Glued("2_×_314_×_4")},
                    KeptCase{"quotient", "410700 ÷ 2512", Glued("410700_÷_2512")},
                    KeptCase{"dash", "нулю — проверьте", Glued("нулю_— проверьте")},
                    KeptCase{"equals", "ω = 314", Glued("ω_= 314")},
                    KeptCase{"sign", "от -32768 до 32767", Glued("от_-32768 до 32767")},
                    KeptCase{"hyphen_between_words", "a - b", "a - b"},
                    KeptCase{"plain", "равен нулю", "равен нулю"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
