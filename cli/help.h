#pragma once

#include "messages.h"

#include <string>

namespace cli {

/// @brief The language of the help: English when the first of LC_ALL, LC_MESSAGES and LANG that
/// is set and not empty begins with "en", as the C library picks a locale's messages; Russian,
/// the window's language, otherwise. Null stands for a variable not set.
Language HelpLanguage(const char* lcAll, const char* lcMessages, const char* lang);

/// @brief What --version prints, as GNU programs print it: the name and version, the copyright,
/// the licence and that there is no warranty.
std::string VersionText(Language language);

} // namespace cli
