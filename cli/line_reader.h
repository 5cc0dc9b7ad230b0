#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace cli {

/// @brief Lines of a stream, in bounded memory whatever their number and length.
///
/// A line ends at "\n" or "\r\n", or at the end of the stream. A line longer than
/// kMaxLineLength is not held: it is told as too long as soon as it is known to be, and the rest
/// of it is read past in chunks.
class LineReader {
public:
    static constexpr std::size_t kMaxLineLength = std::size_t{1} << 20;

    enum class Result { Line, TooLong, End, Failed };

    /// beforeReading is called before each read of the file descriptor, which may wait for a
    /// slow writer: the moment to pass on what is done so far.
    LineReader(int fd, std::function<void()> beforeReading);

    /// @brief The next line, without its line end; valid until the next call. Failed when
    /// reading failed (error() tells why).
    Result Next(std::string_view& line);

    /// @brief What is read past the last line told, for a caller that finds the end of a line
    /// as it reads it (TakeLine). Empty after a line told too long before its end.
    std::string_view Unread() const {
        return std::string_view(buffer_.get() + start_, end_ - start_);
    }
    /// @brief Takes the first size bytes of Unread, which end with the line end of a line no
    /// longer than kMaxLineLength, as Next would have told it.
    void TakeLine(std::size_t size) {
        start_ = scanned_ = start_ + size; // no line end lies before the one it ends with
        ++lineNumber_;
    }

    /// @brief The number, from 1, of the line that Next or TakeLine told of last.
    std::uint64_t LineNumber() const { return lineNumber_; }
    /// @brief The errno of the failed read.
    int Error() const { return error_; }

private:
    bool Fill();

    static constexpr std::size_t kChunk = std::size_t{256} << 10;
    // A whole line with its "\r\n", and room for a chunk after it.
    static constexpr std::size_t kCapacity = kMaxLineLength + 2 + kChunk;

    int fd_;
    std::function<void()> beforeReading_;
    std::unique_ptr<char[]> buffer_;
    std::size_t start_ = 0;   // where the next line begins
    std::size_t scanned_ = 0; // no line end lies in [start_, scanned_)
    std::size_t end_ = 0;     // bytes read
    bool skipping_ = false;   // within a line already told too long
    bool endOfFile_ = false;
    std::uint64_t lineNumber_ = 0;
    int error_ = 0;
};

} // namespace cli
