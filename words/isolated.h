#pragma once

#include <string>
#include <string_view>

namespace words {

/// @brief A user's text made safe to quote in a sentence of ours: between FIRST STRONG ISOLATE
/// and POP DIRECTIONAL ISOLATE, so that the text takes the direction of its own first letter and
/// neither that direction nor an embedding or override the text opens reaches our words after it.
std::string Isolated(std::string_view utf8);

} // namespace words
