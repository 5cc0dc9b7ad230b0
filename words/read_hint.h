#pragma once

#include <string>
#include <string_view>

namespace words {

/// @brief Whether a box's text is one number and nothing else, blanks after it allowed.
bool IsWhollyNumber(std::string_view utf8);

/// @brief One sentence that tells what a box's text is read as, when the text is not wholly one
/// number: the number read and what was left unread, its first 24 characters quoted as Isolated
/// (words/isolated.h) quotes a user's text. Empty for a plain number, blanks after it allowed,
/// and for a number beyond the double range, which the calculation's error tells of.
std::string ReadHint(std::string_view utf8);

} // namespace words
