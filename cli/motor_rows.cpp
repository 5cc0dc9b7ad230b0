#include "motor_rows.h"

#include "captions.h"
#include "failure_words.h"
#include "input_hint.h"

#include <string>

namespace cli {

MotorRows::MotorRows()
    : sink_([this](calc::Output, const std::string& text) {
          out_->Append('\t');
          out_->Append(text);
          ++reached_;
      }) {}

void MotorRows::Append(const RowFields& fields, OutputBuffer& out) {
    for (const std::string_view field : fields)
        partialFields_ += !IsWhollyNumber(field);
    out_ = &out;
    reached_ = 0;
    const calc::Outcome outcome = calc::Evaluate(fields, sink_);
    for (; reached_ < kOutputCaptions.size(); ++reached_)
        out.Append('\t');
    out.Append('\t');
    if (outcome.failure) {
        ++errors_;
        out.Append(ErrorHeading(outcome.failure->kind));
    }
}

void MotorRows::AppendColumnNames(OutputBuffer& out) {
    for (const std::string_view caption : kOutputCaptions) {
        out.Append('\t');
        out.Append(caption);
    }
    out.Append("\tОшибка");
}

} // namespace cli
