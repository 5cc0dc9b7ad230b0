#pragma once

#include "exit_status.h"
#include "messages.h"

#include <span>
#include <string_view>

namespace cli {

/// @brief Runs the program on its arguments (the program's name not among them): one motor
/// from five values, or one of --table, --help and --version; the usage otherwise.
ExitStatus RunCommand(std::span<const std::string_view> args, Language language);

} // namespace cli
