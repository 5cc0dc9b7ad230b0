/*
 * Runs one table from a file descriptor to an output stream. StreamRows drives the reader, the
 * output buffer and the calculation to the end of input, then the totals make the summary and the
 * exit status. The reader's callback uses the buffer and the calculation, so both are declared
 * before it.
 */
#include "table.h"

#include "line_reader.h"
#include "messages.h"
#include "motor_rows.h"
#include "output_buffer.h"
#include "row_stream.h"

#include <cstring>
#include <string>

namespace cli {
namespace {

void Tell(std::FILE* diagnostics, const std::string& message) {
    std::fprintf(diagnostics, "torvelin-cli: %s\n", message.c_str());
}

} // namespace

ExitStatus RunTable(int input, std::FILE* output, std::FILE* diagnostics) {
    OutputBuffer out(output);
    MotorRows motors;
    // Rows done go out before the program waits for more: a table piped in slowly streams.
    LineReader reader(input, [&out, &motors] {
        // The row begun last is still open in motors, so it is ended first; flushed the other way
        // round, its results would wait for more input.
        motors.EndRow(out);
        out.Flush();
    });
    const LineCounts counts = StreamRows(reader, out, diagnostics, motors);
    const bool written = out.Flush();
    if (counts.readFailed)
        Tell(diagnostics, InputNotRead(reader.LineNumber() + 1, std::strerror(reader.Error())));
    if (!written)
        Tell(diagnostics, OutputNotWritten(std::strerror(out.Error())));
    Tell(diagnostics, TableSummary({.rows = counts.rows,
                                    .errors = motors.Errors(),
                                    .partialFields = motors.PartialFields(),
                                    .skipped = counts.malformed}));
    const bool complete = counts.malformed == 0 && !counts.readFailed && written;
    return complete ? ExitStatus::Success : ExitStatus::BadInputOrOutput;
}

} // namespace cli
