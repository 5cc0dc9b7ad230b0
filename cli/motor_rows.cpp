#include "motor_rows.h"

#include "calc/integer_text.h"
#include "words/captions.h"
#include "words/command_line.h"
#include "words/error_heading.h"
#include "words/read_hint.h"

#include <cstdint>
#include <optional>

namespace cli {

void MotorRows::Append(const RowFields& fields, bool digitsOnly, OutputBuffer& out) {
    if (!digitsOnly)
        for (const std::string_view field : fields)
            partialFields_ += !words::IsWhollyNumber(field);
    // A table's rows are never explained: the results and the error's kind are all they need.
    AppendResults(calc::EvaluateResults(fields), out);
}

void MotorRows::Append(const RowInputs& inputs, OutputBuffer& out) {
    AppendResults(calc::EvaluateRounded(inputs), out);
}

void MotorRows::AppendResults(const calc::Results& outcome, OutputBuffer& out) {
    // A result the run did not reach leaves its column empty.
    char* to = out.Room(outcome.values.size() * (1 + calc::kIntegerTextSize) + 1);
    for (const std::optional<std::int16_t> result : outcome.values) {
        *to++ = '\t';
        if (result)
            to = calc::WriteInteger(*result, to);
    }
    *to++ = '\t';
    out.Advance(to);
    if (outcome.failure) {
        ++errors_;
        out.Append(words::ErrorHeading(*outcome.failure));
    }
}

void MotorRows::AppendColumnNames(OutputBuffer& out) {
    for (const calc::Output result :
         {calc::Output::RotorSpeed, calc::Output::MotorTorque, calc::Output::LoadTorque}) {
        out.Append('\t');
        out.Append(words::CaptionOf(result));
    }
    out.Append('\t');
    out.Append(words::kErrorColumn);
}

} // namespace cli
