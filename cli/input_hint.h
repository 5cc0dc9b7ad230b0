#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

/// @brief Whether the text is one number and nothing else, as a box reads it.
bool IsWhollyNumber(std::string_view text);

/// @brief For a parameter's text that is not wholly one number, one line that says what it was
/// read as, the box named by its caption: «Число пар полюсов: «1,5» — не только число,
/// прочитано как 1». Nothing for a text that is wholly one number, or whose number lies beyond
/// the double range (the calculation's own explanation tells of that).
std::optional<std::string> ReadAsHint(std::string_view text, std::string_view caption);

} // namespace cli
