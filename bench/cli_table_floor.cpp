// The floor of the table benchmark: what `torvelin-cli --table` does to the same rows without
// calculating them. The same reading, checking and splitting of lines, the same buffered
// writing of the fields; the result columns stay empty.
#include "line_reader.h"
#include "output_buffer.h"
#include "row_stream.h"

#include <cstdio>

#include <unistd.h>

namespace {

class NoResults final : public cli::RowResults {
public:
    void Append(const cli::RowFields&, cli::OutputBuffer& out) override { out.Append("\t\t\t\t"); }
    void AppendColumnNames(cli::OutputBuffer& out) override { out.Append("\t\t\t\t"); }
};

} // namespace

int main() {
    cli::OutputBuffer out(stdout);
    cli::LineReader reader(STDIN_FILENO, [&out] { out.Flush(); });
    NoResults none;
    const cli::LineCounts counts = cli::StreamRows(reader, out, stderr, none);
    std::fprintf(stderr, "rows: %llu\n", static_cast<unsigned long long>(counts.rows));
    return out.Flush() && !counts.readFailed ? 0 : 1;
}
