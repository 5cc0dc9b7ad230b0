#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace cli {

/// @brief Gathers output in one large block and writes it to the file a block at a time, so
/// that a table of many short rows costs few writes.
class OutputBuffer {
public:
    /// Room for the longest line of a table with its results, so that a row is formed in one
    /// piece, and for many short ones.
    static constexpr std::size_t kCapacity = std::size_t{2} << 20;

    explicit OutputBuffer(std::FILE* file);

    void Append(std::string_view text) {
        if (text.size() > kCapacity - size_)
            Drain(text);
        else
            Copy(text);
    }
    void Append(char c) {
        if (size_ == kCapacity)
            Flush();
        data_[size_++] = c;
    }

    /// @brief Where the next bytes go, with room for size of them, at most kCapacity: for text
    /// formed in place. Advance then takes what was written there, up to its end.
    char* Room(std::size_t size) {
        if (size > kCapacity - size_)
            Flush();
        return data_.get() + size_;
    }
    void Advance(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

    /// @brief Writes what is gathered; false once the file has refused any output.
    bool Flush();
    /// @brief The errno of the refused write.
    int Error() const { return error_; }

private:
    void Copy(std::string_view text) {
        std::memcpy(data_.get() + size_, text.data(), text.size());
        size_ += text.size();
    }
    void Drain(std::string_view text);
    void Write(const char* data, std::size_t size);

    std::FILE* file_;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    bool failed_ = false;
    int error_ = 0;
};

} // namespace cli
