#include "command.h"
#include "help.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>
#endif

namespace {

int Run(const std::vector<std::string_view>& args) {
    const cli::Language language =
        cli::HelpLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    return static_cast<int>(cli::RunCommand(args, language));
}

#ifdef _WIN32
// An argument as Windows hands it over, in UTF-16, in the UTF-8 the calculation reads: a Cyrillic
// unit stays whole whatever the ANSI code page.
std::string Utf8(const wchar_t* text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.pop_back(); // the terminating null
    return utf8;
}
#endif

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    // Rows and results are bytes: the C runtime must not translate their line ends.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The output is UTF-8: a console shows it as such, and gets its own code page back after.
    // Pipes and files get the bytes as they are.
    const UINT consoleCodePage = GetConsoleOutputCP();
    if (consoleCodePage != 0)
        SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> texts;
    for (int i = 1; i < argc; ++i)
        texts.push_back(Utf8(argv[i]));
    const int status = Run(std::vector<std::string_view>(texts.begin(), texts.end()));
    if (consoleCodePage != 0)
        SetConsoleOutputCP(consoleCodePage);
    return status;
}
#else
int main(int argc, char** argv) {
    return Run(std::vector<std::string_view>(argv + 1, argv + argc));
}
#endif
