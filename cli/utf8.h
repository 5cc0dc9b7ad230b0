#pragma once

#include <string_view>

namespace cli {

/// @brief Whether the bytes are well-formed UTF-8: no stray continuation byte, no truncated,
/// overlong or surrogate sequence, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes);

} // namespace cli
