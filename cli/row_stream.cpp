#include "row_stream.h"

#include "calc/number_from_text.h"
#include "messages.h"
#include "short_row.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How a line splits at tabs and ';': into how many fields, and where the separators of a row of
// five lie.
struct Split {
    std::size_t count = 0;
    std::array<std::size_t, kRowFields - 1> separators{};
};

// The five fields go to fields only when the line has five.
Split SplitLine(std::string_view line, RowFields& fields) {
    // No branch on the bytes, whose separators fall anywhere: each would be mispredicted. Each
    // byte notes its place in the slot of the separator to come, the last slot taking any after
    // the fourth.
    std::array<std::size_t, kRowFields> separatorAt{};
    std::size_t separators = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        separatorAt[std::min(separators, separatorAt.size() - 1)] = i;
        separators += std::size_t{line[i] == '\t'} + std::size_t{line[i] == ';'};
    }
    Split split{.count = separators + 1};
    if (split.count != fields.size())
        return split;
    std::size_t begin = 0;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::size_t end = k + 1 < fields.size() ? separatorAt[k] : line.size();
        fields[k] = line.substr(begin, end - begin);
        begin = end + 1;
    }
    std::copy_n(separatorAt.begin(), split.separators.size(), split.separators.begin());
    return split;
}

// Why a line is not a row; empty when it is one.
std::string Fault(std::string_view line, const Split& split) {
    if (line.empty())
        return std::string(kEmptyLine);
    if (!IsUtf8(line))
        return std::string(kNotUtf8);
    if (split.count != kRowFields)
        return FieldCount(split.count, kRowFields);
    return {};
}

bool IsHeader(const RowFields& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](std::string_view field) { return calc::NumberLength(field) == 0; });
}

// A row's fields, tab-separated, are the line itself with each separator made a tab. Inline,
// which -O2 does not do by itself: every row writes them.
inline void AppendFields(std::string_view line,
                         const std::array<std::size_t, kRowFields - 1>& separators,
                         OutputBuffer& out) {
    static_assert(LineReader::kMaxLineLength <= OutputBuffer::kCapacity, "a row in one piece");
    char* const to = out.Room(line.size());
    std::memcpy(to, line.data(), line.size());
    for (const std::size_t at : separators)
        to[at] = '\t';
    out.Advance(to + line.size());
}

// A row of short whole numbers, read by ReadShortRow or ReadShortLine from text: calculated and
// its fields written. Inline: most rows are such.
inline void AppendShortRow(std::string_view text, const ShortRow& row, MotorRows& motors,
                           OutputBuffer& out) {
    motors.BeginRow(row.inputs, out);
    AppendFields(text.substr(0, row.length), row.separators, out);
}

void TellSkipped(std::FILE* diagnostics, std::uint64_t line, std::string_view why) {
    std::fprintf(diagnostics, "torvelin-cli: %s\n", LineSkipped(line, why).c_str());
}

} // namespace

LineCounts StreamRows(LineReader& reader, OutputBuffer& out, std::FILE* diagnostics,
                      MotorRows& motors) {
    LineCounts counts;
    bool beforeFirstRow = true;
    std::string_view line;
    RowFields fields;
    ShortRow shortRow;
    for (;;) {
        // Most rows: short whole numbers, neither a fault nor a header, read where they lie.
        const std::string_view unread = reader.Unread();
        if (const std::size_t taken = ReadShortRow(unread, shortRow);
            taken != 0 && shortRow.length <= LineReader::kMaxLineLength) {
            reader.TakeLine(taken);
            AppendShortRow(unread, shortRow, motors, out);
            ++counts.rows;
            beforeFirstRow = false;
            continue;
        }
        const LineReader::Result result = reader.Next(line);
        if (result == LineReader::Result::End)
            break;
        if (result == LineReader::Result::Failed) {
            counts.readFailed = true;
            break;
        }
        const std::uint64_t number = reader.LineNumber();
        if (result == LineReader::Result::TooLong) {
            ++counts.malformed;
            TellSkipped(diagnostics, number, TooLong(LineReader::kMaxLineLength));
            continue;
        }
        if (number == 1 && line.starts_with(kByteOrderMark))
            line.remove_prefix(kByteOrderMark.size());
        // Short whole numbers that did not lie whole in what was read, or came after the mark.
        if (ReadShortLine(line, shortRow)) {
            AppendShortRow(line, shortRow, motors, out);
            ++counts.rows;
            beforeFirstRow = false;
            continue;
        }
        const Split split = SplitLine(line, fields);
        if (const std::string fault = Fault(line, split); !fault.empty()) {
            ++counts.malformed;
            TellSkipped(diagnostics, number, fault);
            continue;
        }
        if (beforeFirstRow && IsHeader(fields)) {
            AppendFields(line, split.separators, out);
            MotorRows::AppendColumnNames(out);
            out.Append('\n');
        } else {
            motors.BeginRow(fields, out);
            AppendFields(line, split.separators, out);
            ++counts.rows;
        }
        beforeFirstRow = false;
    }
    motors.EndRow(out);
    return counts;
}

} // namespace cli
