#include "line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using cli::LineReader;
using Result = LineReader::Result;

constexpr std::size_t kLimit = LineReader::kMaxLineLength;

// What the reader told of one line: for a line, its length and its first and last bytes.
struct Told {
    Result result;
    std::uint64_t number;
    std::size_t length = 0;
    char first = 0;
    char last = 0;
    bool operator==(const Told&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Told& told) {
    return out << "{result " << static_cast<int>(told.result) << ", line " << told.number
               << ", length " << told.length << ", '" << told.first << "'..'" << told.last << "'}";
}

Told Line(std::uint64_t number, std::size_t length, char first, char last) {
    return {Result::Line, number, length, first, last};
}

Told TooLong(std::uint64_t number) {
    return {Result::TooLong, number};
}

Told LineOf(const LineReader& reader, std::string_view line) {
    return Line(reader.LineNumber(), line.size(), line.empty() ? 0 : line.front(),
                line.empty() ? 0 : line.back());
}

// Takes the first line of what is unread when its end is there and it is no longer than the
// limit, as a caller that finds line ends itself does; false otherwise.
bool TakeLine(LineReader& reader, std::vector<Told>& told) {
    const std::string_view unread = reader.Unread();
    const std::size_t end = unread.find('\n');
    if (end == std::string_view::npos)
        return false;
    std::string_view line = unread.substr(0, end);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (line.size() > kLimit)
        return false;
    reader.TakeLine(end + 1);
    told.push_back(LineOf(reader, line));
    return true;
}

// Reads the stream through a pipe, written in pieces of the given size by another thread, so
// that line ends fall anywhere in the reader's chunks; taking lines from what is unread
// between calls of Next when taking is set.
std::vector<Told> ReadAll(const std::string& stream, std::size_t piece, int& reads,
                          bool taking = false) {
    int ends[2];
    if (::pipe(ends) != 0)
        throw std::runtime_error("no pipe");
    std::thread writer([&] {
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            const std::size_t size = std::min(piece, stream.size() - at);
            for (std::size_t done = 0; done < size;) {
                const auto count = ::write(ends[1], stream.data() + at + done, size - done);
                if (count <= 0)
                    break;
                done += static_cast<std::size_t>(count);
            }
        }
        ::close(ends[1]);
    });
    reads = 0;
    LineReader reader(ends[0], [&reads] { ++reads; });
    std::vector<Told> told;
    std::string_view line;
    for (Result result; (result = reader.Next(line)) != Result::End;) {
        if (result == Result::Line)
            told.push_back(LineOf(reader, line));
        else
            told.push_back({result, reader.LineNumber()});
        while (taking && TakeLine(reader, told)) {
        }
    }
    writer.join();
    ::close(ends[0]);
    return told;
}

class LineReaderTest : public testing::TestWithParam<std::size_t> {};

TEST_P(LineReaderTest, EndsLinesAndTellsThoseOverTheLimit) {
    const std::string stream = "a" + std::string(kLimit - 3, '-') + "a\n" + // the limit less 1
                               "b" + std::string(kLimit - 2, '-') + "b\n" + "c" +
                               std::string(kLimit - 2, '-') + "c\r\n" + // \r\n not counted
                               std::string(kLimit + 1, 'd') + "\n" +    // over, told at its end
                               std::string(kLimit + 1, 'e') + "\r\n" +
                               std::string(3 * kLimit, 'f') + "\n" + // over, told early
                               "\n" +                                // empty
                               "\r\n" + "last without end";
    int reads = 0;
    const std::vector<Told> want{Line(1, kLimit - 1, 'a', 'a'),
                                 Line(2, kLimit, 'b', 'b'),
                                 Line(3, kLimit, 'c', 'c'),
                                 TooLong(4),
                                 TooLong(5),
                                 TooLong(6),
                                 Line(7, 0, 0, 0),
                                 Line(8, 0, 0, 0),
                                 Line(9, 16, 'l', 'd')};
    EXPECT_EQ(ReadAll(stream, GetParam(), reads), want);
    EXPECT_GT(reads, 1);
}

// Lines taken from what is unread are those Next would tell, numbered alike, and Next goes on
// after them; none is taken from within a line told too long.
TEST_P(LineReaderTest, TakenLinesAreTheLinesNextTells) {
    std::string stream;
    for (int i = 0; i < 2000; ++i)
        stream += std::to_string(i) + (i % 3 ? "\n" : "\r\n");
    stream += std::string(kLimit + 1, 'd') + "\n" + std::string(3 * kLimit, 'f') + "\n1\n" +
              std::string(kLimit, 'g') + "\r\n" + "\n\nlast";
    int reads = 0;
    EXPECT_EQ(ReadAll(stream, GetParam(), reads, true), ReadAll(stream, GetParam(), reads));
}

TEST_P(LineReaderTest, TellsALongLastLineWithoutEndOnce) {
    int reads = 0;
    const std::vector<Told> want{Line(1, 1, '1', '1'), TooLong(2)};
    EXPECT_EQ(ReadAll("1\n" + std::string(2 * kLimit, 'x'), GetParam(), reads), want);
}

// Pieces smaller than a read, as a slow writer sends them; the size of a pipe's buffer; more
// than the reader takes at once.
INSTANTIATE_TEST_SUITE_P(Pieces, LineReaderTest,
                         testing::Values(std::size_t{4093}, std::size_t{65536},
                                         std::size_t{8} << 20));

} // namespace
