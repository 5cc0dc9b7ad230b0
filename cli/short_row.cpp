#include "short_row.h"

#include "calc/short_whole_number.h"

namespace cli {

namespace {

// The short whole number at `at`, which is then past its digits; false when there is none, or
// nothing after it. Inline, which -O2 does not do by itself: a row reads five.
inline bool ReadNumber(const char*& at, const char* end, std::int16_t& input) {
    const calc::ShortWholeNumber number = calc::ReadShortWholeNumber(at, end);
    at = number.end;
    input = number.value;
    return number.read && at != end;
}

} // namespace

// Each number's digits end where the next separator, or the line end, lies: no byte is looked
// at twice.
std::size_t ReadShortRow(std::string_view text, ShortRow& row) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;
    for (std::size_t k = 0; k < row.separators.size(); ++k, ++at) {
        if (!ReadNumber(at, end, row.inputs[k]) || (*at != '\t' && *at != ';'))
            return 0;
        row.separators[k] = static_cast<std::size_t>(at - begin);
    }
    if (!ReadNumber(at, end, row.inputs.back()))
        return 0;
    row.length = static_cast<std::size_t>(at - begin);
    if (*at == '\r' && at + 1 != end)
        ++at;
    return *at == '\n' ? static_cast<std::size_t>(at + 1 - begin) : 0;
}

} // namespace cli
