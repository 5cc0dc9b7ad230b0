#include "table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>

#include <poll.h>
#include <unistd.h>

namespace {

// What came out up to and with the next line end; empty when none came within ten seconds.
std::string NextLine(int fd) {
    std::string line;
    while (line.empty() || line.back() != '\n') {
        pollfd ready{fd, POLLIN, 0};
        char c;
        if (::poll(&ready, 1, 10'000) != 1 || ::read(fd, &c, 1) != 1)
            return {};
        line.push_back(c);
    }
    return line;
}

// A table piped in slowly streams: each row goes out whole, results and line end with it,
// before the program waits for the next line.
TEST(TableStream, EachRowGoesOutBeforeTheNextIsAwaited) {
    int in[2];
    int out[2];
    ASSERT_EQ(::pipe(in), 0);
    ASSERT_EQ(::pipe(out), 0);
    std::thread table([&] {
        std::FILE* output = ::fdopen(out[1], "w");
        std::FILE* diagnostics = std::tmpfile();
        cli::RunTable(in[0], output, diagnostics);
        std::fclose(diagnostics);
        std::fclose(output);
    });
    // A row of short whole numbers, a row read in full, a row whose calculation fails.
    for (const std::string row : {"50;1;370;4;1000", "49.6\t1;370;4;1 000", "50;0;370;4;1000"}) {
        ASSERT_EQ(::write(in[1], (row + "\n").data(), row.size() + 1),
                  static_cast<ssize_t>(row.size() + 1));
        const std::string line = NextLine(out[0]);
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 8) << row << " gave " << line;
    }
    ::close(in[1]);
    table.join();
    ::close(in[0]);
    ::close(out[0]);
}

} // namespace
