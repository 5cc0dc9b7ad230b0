#pragma once

#include <string>
#include <string_view>

namespace words {

/// @brief The UTF-8 text with its first letter in lower case where it is a capital of the Latin
/// alphabet or of the Russian one and its kin (U+0400 to U+042F: А to Я, Ё, Ї, Ў…); any other
/// text as it is.
std::string WithLowerCaseStart(std::string_view utf8);

} // namespace words
