#include "one_motor.h"

#include "calc/motor.h"
#include "captions.h"
#include "failure_words.h"
#include "input_hint.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace cli {

ExitStatus CalculateOneMotor(const std::array<std::string_view, 5>& texts, std::FILE* output,
                             std::FILE* diagnostics) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (const auto hint = ReadAsHint(texts[i], kInputCaptions[i]))
            std::fprintf(diagnostics, "torvelin-cli: %s\n", hint->c_str());
    }
    std::string results;
    const calc::Outcome outcome =
        calc::Evaluate(texts, [&results](calc::Output, const std::string& text) {
            results += results.empty() ? "" : " ";
            results += text;
        });
    // As the window shows them: the results reached, none after an error.
    if (!results.empty()) {
        results += '\n';
        std::fwrite(results.data(), 1, results.size(), output);
    }
    const bool written = std::fflush(output) == 0 && !std::ferror(output);
    if (!written)
        std::fprintf(diagnostics, "torvelin-cli: вывод не записан: %s\n", std::strerror(errno));
    if (const auto& failure = outcome.failure) {
        const std::string sentence =
            FailureSentence(outcome.progress, CaptionOf(failure->restsOn.front()));
        const std::string_view heading = ErrorHeading(failure->kind);
        std::fprintf(diagnostics, "torvelin-cli: %.*s %s\n", static_cast<int>(heading.size()),
                     heading.data(), sentence.c_str());
        return failure->kind == calc::ErrorKind::Overflow ? ExitStatus::Overflow
                                                          : ExitStatus::DivisionByZero;
    }
    return written ? ExitStatus::Success : ExitStatus::BadInputOrOutput;
}

} // namespace cli
