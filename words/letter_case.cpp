#include "words/letter_case.h"

namespace words {
namespace {

// The capitals U+0400 to U+042F are the two bytes D0 80 to D0 AF.
constexpr unsigned char kCyrillicLead = 0xD0;
constexpr char32_t kFirstCapital = 0x0400;      // Ѐ, whose small letter is U+0450
constexpr char32_t kFirstBasicCapital = 0x0410; // А, whose small letter is U+0430
constexpr char32_t kLastCapital = 0x042F;       // Я

char32_t Lowered(char32_t capital) {
    return capital < kFirstBasicCapital ? capital + 0x50 : capital + 0x20;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::string WithLowerCaseStart(std::string_view utf8) {
    std::string lowered(utf8);
    if (lowered.empty())
        return lowered;
    const auto lead = static_cast<unsigned char>(lowered[0]);
    if (lead >= 'A' && lead <= 'Z') {
        lowered[0] = static_cast<char>(lead - 'A' + 'a');
        return lowered;
    }
    if (lead != kCyrillicLead || lowered.size() < 2 ||
        !IsContinuation(static_cast<unsigned char>(lowered[1])))
        return lowered;
    const char32_t letter =
        ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(lowered[1]) & 0x3Fu);
    if (letter < kFirstCapital || letter > kLastCapital)
        return lowered;
    const char32_t small = Lowered(letter);
    lowered[0] = static_cast<char>(0xC0u | (small >> 6));
    lowered[1] = static_cast<char>(0x80u | (small & 0x3Fu));
    return lowered;
}

} // namespace words
