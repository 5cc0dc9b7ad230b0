#include "table.h"

#include "line_reader.h"
#include "motor_rows.h"
#include "output_buffer.h"
#include "row_stream.h"

#include <cstring>

namespace cli {

ExitStatus RunTable(int input, std::FILE* output, std::FILE* diagnostics) {
    OutputBuffer out(output);
    // Rows done go out before the program waits for more: a table piped in slowly streams.
    LineReader reader(input, [&out] { out.Flush(); });
    MotorRows motors;
    const LineCounts counts = StreamRows(reader, out, diagnostics, motors);
    const bool written = out.Flush();
    if (counts.readFailed)
        std::fprintf(diagnostics, "torvelin-cli: строка %llu: ввод не прочитан: %s\n",
                     static_cast<unsigned long long>(reader.LineNumber() + 1),
                     std::strerror(reader.Error()));
    if (!written)
        std::fprintf(diagnostics, "torvelin-cli: вывод не записан: %s\n",
                     std::strerror(out.Error()));
    std::fprintf(diagnostics,
                 "torvelin-cli: строк: %llu, с ошибкой расчёта: %llu, полей не только с числом: "
                 "%llu, пропущено строк: %llu\n",
                 static_cast<unsigned long long>(counts.rows),
                 static_cast<unsigned long long>(motors.Errors()),
                 static_cast<unsigned long long>(motors.PartialFields()),
                 static_cast<unsigned long long>(counts.malformed));
    const bool complete = counts.malformed == 0 && !counts.readFailed && written;
    return complete ? ExitStatus::Success : ExitStatus::BadInputOrOutput;
}

} // namespace cli
