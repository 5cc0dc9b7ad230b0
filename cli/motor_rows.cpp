/*
 * Writes the results of a table's rows one row late: BeginRow calculates its row, then writes out
 * the results of the row before, and keeps its own until the next row or EndRow. So a caller
 * appends a row's fields after its BeginRow, and calls EndRow after the last row.
 */
#include "motor_rows.h"

#include "messages.h"
#include "words/captions.h"
#include "words/error_heading.h"
#include "words/read_hint.h"

#include <cstdint>
#include <optional>

namespace cli {

void MotorRows::BeginRow(const RowFields& fields, OutputBuffer& out) {
    for (const std::string_view field : fields)
        partialFields_ += !words::IsWhollyNumber(field);
    // A table's rows are never explained: the results and the error's kind are all they need.
    Begin(calc::EvaluateResults(fields), out);
}

void MotorRows::BeginRow(const RowInputs& inputs, OutputBuffer& out) {
    Begin(calc::EvaluateRounded(inputs), out);
}

// Does nothing when no row is open, as before the first row or on a second call.
void MotorRows::EndRow(OutputBuffer& out) {
    if (!open_)
        return;
    AppendResults(*open_, out);
    open_.reset();
}

void MotorRows::Begin(const calc::Results& results, OutputBuffer& out) {
    EndRow(out);
    open_ = results;
}

void MotorRows::AppendResults(const calc::Results& results, OutputBuffer& out) {
    // A result the run did not reach leaves its column empty.
    char* to = out.Room(results.values.size() * (1 + ResultTexts::kRoom) + 2);
    for (const std::optional<std::int16_t> result : results.values) {
        *to++ = '\t';
        if (result)
            to = texts_.Write(*result, to);
    }
    *to++ = '\t';
    if (results.failure) {
        // Append may flush the buffer, so what was formed in place is taken first and room for the
        // line end is asked for anew.
        out.Advance(to);
        ++errors_;
        out.Append(words::ErrorHeading(*results.failure));
        to = out.Room(1);
    }
    *to++ = '\n';
    out.Advance(to);
}

// The names must stand in the order in which AppendResults writes the values.
void MotorRows::AppendColumnNames(OutputBuffer& out) {
    for (const calc::Output result :
         {calc::Output::RotorSpeed, calc::Output::MotorTorque, calc::Output::LoadTorque}) {
        out.Append('\t');
        out.Append(words::CaptionOf(result));
    }
    out.Append('\t');
    out.Append(kErrorColumn);
}

} // namespace cli
