#pragma once

#include <array>
#include <string>
#include <string_view>

namespace words {

/// @brief The results of a run in one sentence, as screen readers are told them: each result's
/// caption and text, in the order of calc::Output, «Угловая скорость ротора 314, момент
/// двигателя 163, момент статической нагрузки 3».
std::string ResultsAnnouncement(const std::array<std::string_view, 3>& results);

} // namespace words
