#include "short_row.h"

#include "calc/short_whole_number.h"

namespace cli {

namespace {

// The short whole number at `at`, which is then past its digits; false when there is none.
// Inline, which -O2 does not do by itself: a row reads five.
inline bool ReadNumber(const char*& at, const char* end, std::int16_t& input) {
    const calc::ShortWholeNumber number = calc::ReadShortWholeNumber(at, end);
    at = number.end;
    input = number.value;
    return number.read;
}

// The five numbers at begin and the separators between them, the row's length told; the end of
// the last one's digits, nullptr when the text does not begin so. Each number's digits end where
// the next separator lies: no byte is looked at twice. Inlined into both callers, which -O2 does
// not do by itself: ReadShortRow reads most rows.
[[gnu::always_inline]] inline const char* ReadNumbers(const char* begin, const char* end,
                                                      ShortRow& row) {
    const char* at = begin;
    for (std::size_t k = 0; k < row.separators.size(); ++k, ++at) {
        if (!ReadNumber(at, end, row.inputs[k]) || at == end || (*at != '\t' && *at != ';'))
            return nullptr;
        row.separators[k] = static_cast<std::size_t>(at - begin);
    }
    if (!ReadNumber(at, end, row.inputs.back()))
        return nullptr;
    row.length = static_cast<std::size_t>(at - begin);
    return at;
}

} // namespace

std::size_t ReadShortRow(std::string_view text, ShortRow& row) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = ReadNumbers(begin, end, row);
    if (at == nullptr || at == end)
        return 0;
    if (*at == '\r' && at + 1 != end)
        ++at;
    return *at == '\n' ? static_cast<std::size_t>(at + 1 - begin) : 0;
}

bool ReadShortLine(std::string_view line, ShortRow& row) {
    const char* const end = line.data() + line.size();
    return ReadNumbers(line.data(), end, row) == end;
}

} // namespace cli
