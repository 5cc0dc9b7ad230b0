#include "command.h"

#include "one_motor.h"
#include "table.h"

#include <cstdio>
#include <string>

#include <unistd.h>

namespace cli {
namespace {

ExitStatus Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? ExitStatus::Success
                                                            : ExitStatus::BadInputOrOutput;
}

ExitStatus Misused(std::string_view why, Language language) {
    std::fprintf(stderr, "torvelin-cli: %.*s\n", static_cast<int>(why.size()), why.data());
    const std::string_view usage = UsageText(language);
    std::fwrite(usage.data(), 1, usage.size(), stderr);
    return ExitStatus::Usage;
}

// Values may begin with '-' ("-1"): only "-h" and arguments that begin with "--" are options.
ExitStatus RunOption(std::string_view option, Language language) {
    const bool english = language == Language::English;
    if (option == "--table")
        return RunTable(STDIN_FILENO, stdout, stderr);
    if (option == "--help" || option == "-h")
        return Print(HelpText(language));
    if (option == "--version")
        return Print(VersionText(language));
    const std::string quoted = "«" + std::string(option) + "»";
    return Misused((english ? "unknown option " : "неизвестный параметр ") + quoted, language);
}

} // namespace

ExitStatus RunCommand(std::span<const std::string_view> args, Language language) {
    if (args.size() == 5)
        return CalculateOneMotor({args[0], args[1], args[2], args[3], args[4]}, stdout, stderr);
    if (args.size() == 1 && (args[0].starts_with("--") || args[0] == "-h"))
        return RunOption(args[0], language);
    const std::string count = std::to_string(args.size());
    return Misused(language == Language::English
                       ? "five values of the motor are needed, " + count + " given"
                       : "нужны пять значений двигателя, дано: " + count,
                   language);
}

} // namespace cli
