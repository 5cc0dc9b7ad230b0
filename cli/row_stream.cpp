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

// The number of fields between tabs and ';'; the first five go to fields.
std::size_t Split(std::string_view line, RowFields& fields) {
    std::size_t count = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t' || line[i] == ';') {
            if (count < fields.size())
                fields[count] = line.substr(begin, i - begin);
            ++count;
            begin = i + 1;
        }
    }
    if (count < fields.size())
        fields[count] = line.substr(begin);
    return count + 1;
}

bool IsHeader(const RowFields& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](std::string_view field) { return calc::NumberLength(field) == 0; });
}

void AppendFields(const RowFields& fields, OutputBuffer& out) {
    out.Append(fields[0]);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        out.Append('\t');
        out.Append(fields[i]);
    }
}

void TellSkipped(std::FILE* diagnostics, std::uint64_t line, std::string_view why) {
    std::fprintf(diagnostics, "torvelin-cli: %s\n", words::LineSkipped(line, why).c_str());
}

} // namespace

LineCounts StreamRows(LineReader& reader, OutputBuffer& out, std::FILE* diagnostics,
                      RowResults& results) {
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
        std::string fault;
        std::size_t fieldCount = 0;
        if (line.empty())
            fault = words::kEmptyLine;
        else if (!IsUtf8(line))
            fault = words::kNotUtf8;
        else if ((fieldCount = Split(line, fields)) != fields.size())
            fault = words::FieldCount(fieldCount, fields.size());
        if (!fault.empty()) {
            ++counts.malformed;
            TellSkipped(diagnostics, number, fault);
            continue;
        }
        AppendFields(fields, out);
        if (std::exchange(beforeFirstRow, false) && IsHeader(fields)) {
            results.AppendColumnNames(out);
        } else {
            results.Append(fields, out);
            ++counts.rows;
        }
        out.Append('\n');
    }
    return counts;
}

} // namespace cli
