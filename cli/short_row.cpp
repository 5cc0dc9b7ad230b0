#include "short_row.h"

#include "calc/short_whole_number.h"

namespace cli {

// Each number's digits end where the next separator lies: no byte is looked at twice.
bool ReadShortRow(std::string_view line, ShortRow& row) {
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    const char* at = begin;
    for (std::size_t k = 0;; ++k) {
        const calc::ShortWholeNumber number = calc::ReadShortWholeNumber(at, end);
        if (!number.read)
            return false;
        row.inputs[k] = number.value;
        if (k == row.separators.size())
            return number.end == end;
        if (number.end == end || (*number.end != '\t' && *number.end != ';'))
            return false;
        row.separators[k] = static_cast<std::size_t>(number.end - begin);
        at = number.end + 1;
    }
}

} // namespace cli
