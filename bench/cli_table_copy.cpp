// The floor of the table benchmark: a plain copy of the rows, each written back with the
// results' three columns and the error's appended, empty. No field split, no number read, no
// UTF-8 checked: what any program that passes a table through pays at least.
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 18;
constexpr char kAppended[] = "\t\t\t\t\n";
constexpr std::size_t kAppendedSize = sizeof kAppended - 1;

char in[kBlock];
char out[kBlock * (1 + kAppendedSize)]; // a block of line ends, each grown so

bool WriteAll(const char* data, std::size_t size) {
    for (ssize_t written = 0; size > 0; data += written, size -= static_cast<std::size_t>(written))
        if ((written = write(STDOUT_FILENO, data, size)) <= 0)
            return false;
    return true;
}

char* CopyLine(const char* line, const char* lineEnd, char* to) {
    const auto size = static_cast<std::size_t>(lineEnd - line);
    std::memcpy(to, line, size);
    std::memcpy(to + size, kAppended, kAppendedSize);
    return to + size + kAppendedSize;
}

} // namespace

int main() {
    std::size_t kept = 0; // a line begun in the last block
    for (;;) {
        const ssize_t count = read(STDIN_FILENO, in + kept, kBlock - kept);
        if (count < 0)
            return 1;
        const char* p = in;
        const char* const end = in + kept + count;
        char* o = out;
        while (const auto* nl = static_cast<const char*>(
                   std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) {
            o = CopyLine(p, nl, o);
            p = nl + 1;
        }
        if (count == 0 && p < end) // the last line, without its line end
            o = CopyLine(p, end, o);
        if (!WriteAll(out, static_cast<std::size_t>(o - out)))
            return 1;
        if (count == 0)
            return 0;
        kept = static_cast<std::size_t>(end - p);
        if (kept == kBlock)
            return 1; // a line longer than a block is no table's
        std::memmove(in, p, kept);
    }
}
