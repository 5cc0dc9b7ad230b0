#include "row_stream.h"

#include "calc/number_from_text.h"
#include "utf8.h"
#include "words/command_line.h"

#include <algorithm>
#include <string>
#include <utility>

namespace cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How a line splits at tabs and ';': into how many fields (the first five go to the row's), and
// whether they are all digits and nothing else, as most tables' rows are.
struct Split {
    std::size_t count = 0;
    bool digitsOnly = false;
};

Split SplitLine(std::string_view line, RowFields& fields) {
    std::size_t count = 0;
    std::size_t begin = 0;
    bool other = false; // a byte neither digit nor separator, or an empty field
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t' || c == ';') {
            if (count < fields.size())
                fields[count] = line.substr(begin, i - begin);
            other |= i == begin;
            ++count;
            begin = i + 1;
        } else {
            other |= static_cast<unsigned char>(c - '0') > 9;
        }
    }
    if (count < fields.size())
        fields[count] = line.substr(begin);
    other |= line.size() == begin;
    return {.count = count + 1, .digitsOnly = !other};
}

// Why a line is not a row; empty when it is one. A line of digits and separators alone is
// ASCII, so UTF-8.
std::string Fault(std::string_view line, const Split& split) {
    if (line.empty())
        return std::string(words::kEmptyLine);
    if (!split.digitsOnly && !IsUtf8(line))
        return std::string(words::kNotUtf8);
    if (split.count != std::tuple_size_v<RowFields>)
        return words::FieldCount(split.count, std::tuple_size_v<RowFields>);
    return {};
}

bool IsHeader(const RowFields& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](std::string_view field) { return calc::NumberLength(field) == 0; });
}

// A row's five fields, tab-separated, are the line itself with its ';' made tabs; copied in
// pieces the buffer can hold, as a line may be longer.
void AppendFields(std::string_view line, OutputBuffer& out) {
    while (!line.empty()) {
        const std::size_t size = std::min(line.size(), OutputBuffer::kCapacity);
        const auto piece = line.substr(0, size);
        out.Advance(std::replace_copy(piece.begin(), piece.end(), out.Room(size), ';', '\t'));
        line.remove_prefix(size);
    }
}

void TellSkipped(std::FILE* diagnostics, std::uint64_t line, std::string_view why) {
    std::fprintf(diagnostics, "torvelin-cli: %s\n", words::LineSkipped(line, why).c_str());
}

} // namespace

LineCounts StreamRows(LineReader& reader, OutputBuffer& out, std::FILE* diagnostics,
                      MotorRows& motors) {
    LineCounts counts;
    bool beforeFirstRow = true;
    std::string_view line;
    RowFields fields;
    for (;;) {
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
            TellSkipped(diagnostics, number, words::TooLong(LineReader::kMaxLineLength));
            continue;
        }
        if (number == 1 && line.starts_with(kByteOrderMark))
            line.remove_prefix(kByteOrderMark.size());
        const Split split = SplitLine(line, fields);
        if (const std::string fault = Fault(line, split); !fault.empty()) {
            ++counts.malformed;
            TellSkipped(diagnostics, number, fault);
            continue;
        }
        AppendFields(line, out);
        if (std::exchange(beforeFirstRow, false) && IsHeader(fields)) {
            MotorRows::AppendColumnNames(out);
        } else {
            motors.Append(fields, split.digitsOnly, out);
            ++counts.rows;
        }
        out.Append('\n');
    }
    return counts;
}

} // namespace cli
