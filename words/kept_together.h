#pragma once

#include <string>
#include <string_view>

namespace words {

/// @brief The sentence with no-break spaces where a line must not break: around × and ÷, and
/// before —, =, → and a number's sign, so that no line starts with one of them.
std::string KeptTogether(std::string_view sentence);

} // namespace words
