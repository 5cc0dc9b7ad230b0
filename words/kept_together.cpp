/*
 * Copies the sentence byte by byte and decides at each ASCII space whether a line may break there.
 * A space before × or ÷ is taken together with the sign and the space after it; any other is
 * judged by what follows. Other bytes pass unchanged, which keeps UTF-8 characters whole.
 */
#include "words/kept_together.h"

namespace words {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a line must not start with what follows a blank.
bool StaysOnTheLineBefore(std::string_view rest) {
    for (const std::string_view mark : {"—", "=", "→"})
        if (rest.starts_with(mark))
            return true;
    // The digit is required so that the hyphen in "a - b" keeps its ordinary space.
    return rest.size() >= 2 && (rest[0] == '-' || rest[0] == '+') && IsDigit(rest[1]);
}

} // namespace

std::string KeptTogether(std::string_view sentence) {
    std::string kept;
    kept.reserve(sentence.size() + 16);
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        if (sentence[i] != ' ') {
            kept.push_back(sentence[i]);
            continue;
        }
        const std::string_view rest = sentence.substr(i + 1);
        bool glued = false;
        for (const std::string_view sign : {"× ", "÷ "}) {
            if (rest.starts_with(sign)) { // the operands stay on one line with their sign
                kept.append(kNoBreakSpace).append(sign.substr(0, sign.size() - 1));
                kept.append(kNoBreakSpace);
                // Lands on the space after the sign, which the loop's own ++i then skips.
                i += sign.size();
                glued = true;
            }
        }
        if (!glued)
            kept.append(StaysOnTheLineBefore(rest) ? kNoBreakSpace : std::string_view(" "));
    }
    return kept;
}

} // namespace words
