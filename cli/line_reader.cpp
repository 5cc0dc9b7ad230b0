/*
 * Splits what it reads from a file descriptor into lines within one fixed buffer. Next looks for a
 * line end in the bytes it holds, and only when there is none does it drop or move them and call
 * Fill for more. Throughout, start_ <= scanned_ <= end_: the unread bytes lie in [start_, end_),
 * and those before scanned_ are not searched again.
 */
#include "line_reader.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace cli {

LineReader::LineReader(int fd, std::function<void()> beforeReading)
    : fd_(fd), beforeReading_(std::move(beforeReading)),
      buffer_(std::make_unique_for_overwrite<char[]>(kCapacity)) {}

LineReader::Result LineReader::Next(std::string_view& line) {
    for (;;) {
        char* const data = buffer_.get();
        if (const void* found = std::memchr(data + scanned_, '\n', end_ - scanned_)) {
            const auto stop = static_cast<std::size_t>(static_cast<const char*>(found) - data);
            line = std::string_view(data + start_, stop - start_);
            start_ = scanned_ = stop + 1;
            // The line was counted when it was told too long, so its end must not raise
            // lineNumber_ again.
            if (std::exchange(skipping_, false))
                continue; // the end of a line already told too long
            ++lineNumber_;
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            return line.size() > kMaxLineLength ? Result::TooLong : Result::Line;
        }
        scanned_ = end_;
        if (skipping_) {
            start_ = scanned_ = end_ = 0;
        } else if (end_ - start_ > kMaxLineLength + 1) {
            // Too long even if "\r\n" came next: told now, the rest skipped as it comes.
            ++lineNumber_;
            skipping_ = true;
            start_ = scanned_ = end_ = 0;
            return Result::TooLong;
        }
        if (endOfFile_) {
            // A stream that ends with a line end leaves nothing here, so no empty line is told
            // after it.
            if (skipping_ || start_ == end_)
                return Result::End;
            line = std::string_view(data + start_, end_ - start_);
            start_ = scanned_ = end_;
            ++lineNumber_;
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            return line.size() > kMaxLineLength ? Result::TooLong : Result::Line;
        }
        // At most kMaxLineLength + 1 bytes are held here, so moving them to the front leaves more
        // than kChunk free. The move overwrites the bytes of the line told before, which is why a
        // line is valid only until the next call.
        if (kCapacity - end_ < kChunk) {
            std::memmove(data, data + start_, end_ - start_);
            scanned_ -= start_;
            end_ -= start_;
            start_ = 0;
        }
        if (!Fill())
            return Result::Failed;
    }
}

bool LineReader::Fill() {
    if (beforeReading_)
        beforeReading_();
    for (;;) {
        // The size asked for is never 0, thanks to the room made in Next; otherwise a count of 0
        // would be taken for the end of the stream.
        const auto count = ::read(fd_, buffer_.get() + end_, kCapacity - end_);
        if (count > 0) {
            end_ += static_cast<std::size_t>(count);
            return true;
        }
        if (count == 0) {
            // Not a failure: Next goes round once more and tells a last line that has no line end.
            endOfFile_ = true;
            return true;
        }
        // A read interrupted by a signal before any data came is simply tried again.
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

} // namespace cli
