/*
 * Chooses what the program does from the number and form of its arguments. Five arguments are
 * taken as one motor's values, a lone option goes to RunOption, and the rest end in Misused. The
 * chosen action's exit status is passed back to the caller.
 */
#include "command.h"

#include "help.h"
#include "line_reader.h"
#include "one_motor.h"
#include "table.h"

#include <cstdio>
#include <string>

#include <unistd.h>

namespace cli {
namespace {

ExitStatus Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Output may sit in the buffer until the flush, so a failed write can show up only here;
    // ferror also catches an error from an earlier write.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? ExitStatus::Success
                                                            : ExitStatus::BadInputOrOutput;
}

ExitStatus Misused(const std::string& why, Language language) {
    std::fprintf(stderr, "torvelin-cli: %s\n", why.c_str());
    const std::string_view usage = Usage(language);
    std::fwrite(usage.data(), 1, usage.size(), stderr);
    return ExitStatus::Usage;
}

// Values may begin with '-' ("-1"): only "-h" and arguments that begin with "--" are options.
ExitStatus RunOption(std::string_view option, Language language) {
    if (option == "--table")
        return RunTable(STDIN_FILENO, stdout, stderr);
    if (option == "--help" || option == "-h")
        return Print(Help(language, LineReader::kMaxLineLength));
    if (option == "--version")
        return Print(VersionText(language));
    return Misused(UnknownOption(option, language), language);
}

} // namespace

ExitStatus RunCommand(std::span<const std::string_view> args, Language language) {
    if (args.size() == 5)
        return CalculateOneMotor({args[0], args[1], args[2], args[3], args[4]}, stdout, stderr);
    // A single "-1" is not an option, so it is reported as a wrong number of values.
    if (args.size() == 1 && (args[0].starts_with("--") || args[0] == "-h"))
        return RunOption(args[0], language);
    return Misused(NotFiveValues(args.size(), language), language);
}

} // namespace cli
