#include "words/isolated.h"

namespace words {
namespace {

constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

// LEFT-TO-RIGHT, RIGHT-TO-LEFT or FIRST STRONG ISOLATE.
bool OpensIsolate(std::string_view text) {
    return text.starts_with("\u2066") || text.starts_with("\u2067") ||
           text.starts_with(kFirstStrongIsolate);
}

} // namespace

std::string Isolated(std::string_view utf8) {
    std::string isolated(kFirstStrongIsolate);
    std::size_t open = 0; // the isolates of the text itself not closed yet
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string_view rest = utf8.substr(i);
        if (rest.starts_with(kPopDirectionalIsolate)) {
            i += kPopDirectionalIsolate.size();
            // One that closes nothing of the text's own would close ours: it is left out.
            if (open > 0) {
                --open;
                isolated.append(kPopDirectionalIsolate);
            }
            continue;
        }
        if (OpensIsolate(rest))
            ++open;
        isolated.push_back(utf8[i++]);
    }
    // An isolate the text leaves open would take our closing mark for its own.
    for (; open > 0; --open)
        isolated.append(kPopDirectionalIsolate);
    return isolated.append(kPopDirectionalIsolate);
}

} // namespace words
