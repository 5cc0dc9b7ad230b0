#include "motor_rows.h"

#include "words/captions.h"
#include "words/error_heading.h"
#include "words/read_hint.h"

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
        partialFields_ += !words::IsWhollyNumber(field);
    out_ = &out;
    reached_ = 0;
    const calc::Outcome outcome = calc::Evaluate(fields, sink_);
    for (; reached_ < words::kOutputCaptions.size(); ++reached_)
        out.Append('\t');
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
    out.Append("\tОшибка");
}

} // namespace cli
