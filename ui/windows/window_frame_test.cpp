// torvelin.exe's window as Windows frames it: fixed in size, so its frame can neither be dragged
// to another size nor maximized, while the close button, which sends the same command as Alt+F4
// and the window menu's Close, ends the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

std::wstring g_exe;

using Clock = std::chrono::steady_clock;

// Carries the process to look for into the enumeration callback and the window found back out;
// window stays null while nothing matches.
struct Search {
    DWORD process;
    HWND window;
};

// Called by EnumWindows for each top-level window. The process, the visibility and the exact title
// must all match, since one process can own several top-level windows, hidden ones among them.
// Returning FALSE ends the enumeration at the first match.
BOOL CALLBACK TakeVisibleWindowOf(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    if (process == search->process && IsWindowVisible(window) &&
        std::wstring(title) == L"Торвелин.") {
        search->window = window;
        return FALSE;
    }
    return TRUE;
}

class WindowFrame : public ::testing::Test {
protected:
    void SetUp() override {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // CreateProcessW may write into the command line, so it gets a modifiable string. The
        // quotes keep a path with blanks together as one argument.
        std::wstring command = L"\"" + g_exe + L"\"";
        ASSERT_TRUE(CreateProcessW(g_exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, nullptr, &startup, &program_))
            << "cannot start the program, error " << GetLastError();
        WaitForInputIdle(program_.hProcess, 30000);
        Search search{program_.dwProcessId, nullptr};
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        // An idle input queue does not prove that the window is visible yet, so the search repeats
        // every 20 ms until it succeeds or 30 seconds have passed.
        while (!search.window && Clock::now() < deadline) {
            EnumWindows(TakeVisibleWindowOf, reinterpret_cast<LPARAM>(&search));
            if (!search.window)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        window_ = search.window;
        ASSERT_NE(window_, nullptr) << "no window titled «Торвелин.» appeared";
    }

    // GoogleTest also calls this after a failed assertion in SetUp or the test. The wait of zero
    // merely asks whether the program still runs; if so it is terminated, because closing the
    // handles alone would leave it running.
    void TearDown() override {
        if (WaitForSingleObject(program_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(program_.hProcess, 1);
        CloseHandle(program_.hThread);
        CloseHandle(program_.hProcess);
    }

    PROCESS_INFORMATION program_{};
    HWND window_ = nullptr;
};

TEST_F(WindowFrame, HasAFixedFrameThatStillCloses) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    std::printf("window style 0x%08lx\n", static_cast<unsigned long>(style));
    EXPECT_FALSE(style & WS_THICKFRAME) << "the frame can be dragged to another size";
    EXPECT_FALSE(style & WS_MAXIMIZEBOX) << "the frame has a maximize button";
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU) << "the frame has no close button";
    EXPECT_TRUE(style & WS_MINIMIZEBOX);

    // Posted rather than sent, so the test does not block inside the program's handling of the
    // message; the wait below sets the time limit instead.
    PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(WaitForSingleObject(program_.hProcess, 30000), WAIT_OBJECT_0)
        << "the program did not end when its window was closed";
    // Starts at 1 so that a failed query cannot pass for a clean exit.
    DWORD exitCode = 1;
    GetExitCodeProcess(program_.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_frame_test PROGRAM.exe\n");
        return 2;
    }
    g_exe = argv[1];
    return RUN_ALL_TESTS();
}
