/*
 * Picks the language of the help from three environment values and puts together the text of
 * --version.
 */
#include "help.h"

#include "identity.h"

#include <string_view>

namespace cli {

Language HelpLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        // The first value found decides alone: lcAll "C" with lang "en_US" gives Russian, as the
        // loop returns at "C".
        if (value && *value)
            return std::string_view(value).starts_with("en") ? Language::English
                                                             : Language::Russian;
    }
    return Language::Russian;
}

std::string VersionText(Language language) {
    return std::string("torvelin-cli ") + identity::kVersion + "\nCopyright (C) " +
           identity::kCopyright + "\n" + std::string(Licence(language));
}

} // namespace cli
