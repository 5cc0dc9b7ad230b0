/*
 * Picks the language of the help from the locale variables and puts together the text of
 * --version.
 */
#include "help.h"

#include "identity.h"

#include <string_view>

namespace cli {

words::Language HelpLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        // An empty variable is passed over: with LC_ALL "" and LANG "en_US.UTF-8" the help is
        // English, but LC_ALL "C" ends the search with Russian.
        if (value && *value)
            return std::string_view(value).starts_with("en") ? words::Language::English
                                                             : words::Language::Russian;
    }
    return words::Language::Russian;
}

std::string VersionText(words::Language language) {
    return std::string("torvelin-cli ") + identity::kVersion + "\nCopyright (C) " +
           identity::kCopyright + "\n" + std::string(words::Licence(language));
}

} // namespace cli
