#include "output_buffer.h"

#include <cerrno>

namespace cli {

OutputBuffer::OutputBuffer(std::FILE* file)
    : file_(file), data_(std::make_unique_for_overwrite<char[]>(kCapacity)) {}

bool OutputBuffer::Flush() {
    Write(data_.get(), size_);
    size_ = 0;
    if (!failed_ && std::fflush(file_) != 0) {
        failed_ = true;
        error_ = errno;
    }
    return !failed_;
}

// A text longer than the room left: what is gathered goes first, then the text is gathered or,
// as long as a whole block, written as it is.
void OutputBuffer::Drain(std::string_view text) {
    Flush();
    if (text.size() <= kCapacity)
        Copy(text);
    else
        Write(text.data(), text.size());
}

void OutputBuffer::Write(const char* data, std::size_t size) {
    if (failed_ || size == 0)
        return;
    if (std::fwrite(data, 1, size, file_) != size) {
        failed_ = true;
        error_ = errno;
    }
}

} // namespace cli
