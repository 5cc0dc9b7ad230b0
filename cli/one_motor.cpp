/*
 * Takes one motor from its five texts to an exit status. Warnings about the texts come first, then
 * the results reached, written and flushed, then the explanation of a failure. A failed
 * calculation decides the status even when the output could not be written, which is then told on
 * diagnostics only.
 */
#include "one_motor.h"

#include "calc/motor.h"
#include "messages.h"
#include "words/captions.h"
#include "words/decimal.h"
#include "words/error_heading.h"
#include "words/failure_sentence.h"
#include "words/read_hint.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace cli {

ExitStatus CalculateOneMotor(const std::array<std::string_view, 5>& texts, std::FILE* output,
                             std::FILE* diagnostics) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // What the box of the same caption would tell of the text.
        const std::string hint = words::ReadHint(texts[i]);
        if (!hint.empty()) {
            // The index is taken as a calc::Input, so the texts must stand in the order of that
            // enum.
            const std::string_view caption = words::CaptionOf(static_cast<calc::Input>(i));
            std::fprintf(diagnostics, "torvelin-cli: %.*s: %s\n", static_cast<int>(caption.size()),
                         caption.data(), hint.c_str());
        }
    }
    const calc::Outcome outcome = calc::Evaluate(texts);
    // As the window shows them: the results reached, none after an error.
    std::string results;
    for (const std::optional<std::int16_t> result : outcome.results.values) {
        if (!result)
            continue;
        // A blank goes only between results: 5 and 7 give "5 7".
        if (!results.empty())
            results += ' ';
        results += words::Integer(*result);
    }
    // When the run reached no result, not even an empty line is written.
    if (!results.empty()) {
        results += '\n';
        std::fwrite(results.data(), 1, results.size(), output);
    }
    // The stream may hold the bytes back, so a refused write may show only at the flush, which
    // must come before the status is chosen.
    const bool written = std::fflush(output) == 0 && !std::ferror(output);
    if (!written)
        std::fprintf(diagnostics, "torvelin-cli: %s\n",
                     OutputNotWritten(std::strerror(errno)).c_str());
    if (const std::optional<calc::ErrorKind> failure = outcome.results.failure) {
        // front() needs at least one input in restsOn, so a failure must come with one.
        const std::string sentence =
            words::FailureSentence(outcome.progress, words::CaptionOf(outcome.restsOn.front()));
        const std::string_view heading = words::ErrorHeading(*failure);
        std::fprintf(diagnostics, "torvelin-cli: %.*s %s\n", static_cast<int>(heading.size()),
                     heading.data(), sentence.c_str());
        return *failure == calc::ErrorKind::Overflow ? ExitStatus::Overflow
                                                     : ExitStatus::DivisionByZero;
    }
    return written ? ExitStatus::Success : ExitStatus::BadInputOrOutput;
}

} // namespace cli
