#include "short_row.h"

#include "calc/short_whole_number.h"

namespace cli {

// Each number's digits end where the next separator, or the line end, lies: no byte is looked
// at twice.
std::size_t ReadShortRow(std::string_view text, ShortRow& row) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;
    for (std::size_t k = 0;; ++k) {
        const calc::ShortWholeNumber number = calc::ReadShortWholeNumber(at, end);
        if (!number.read || number.end == end)
            return 0;
        row.inputs[k] = number.value;
        at = number.end + 1;
        if (k < row.separators.size()) {
            if (*number.end != '\t' && *number.end != ';')
                return 0;
            row.separators[k] = static_cast<std::size_t>(number.end - begin);
            continue;
        }
        row.length = static_cast<std::size_t>(number.end - begin);
        if (*number.end == '\r' && at != end)
            ++at;
        return at[-1] == '\n' ? static_cast<std::size_t>(at - begin) : 0;
    }
}

} // namespace cli
