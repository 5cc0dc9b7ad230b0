#include "motor_rows.h"

#include "calc/motor.h"
#include "words/captions.h"
#include "words/command_line.h"
#include "words/decimal.h"
#include "words/error_heading.h"
#include "words/read_hint.h"

#include <cstdint>
#include <optional>

namespace cli {

void MotorRows::Append(const RowFields& fields, OutputBuffer& out) {
    for (const std::string_view field : fields)
        partialFields_ += !words::IsWhollyNumber(field);
    const calc::Outcome outcome = calc::Evaluate(fields);
    // A result the run did not reach leaves its column empty.
    for (const std::optional<std::int16_t> result : outcome.results) {
        out.Append('\t');
        if (result)
            out.Append(words::Integer(*result));
    }
    out.Append('\t');
    if (outcome.failure) {
        ++errors_;
        out.Append(words::ErrorHeading(outcome.failure->kind));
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
