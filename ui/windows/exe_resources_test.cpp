// What Explorer, the taskbar and Windows itself read out of torvelin.exe, read back through the
// Windows API: the manifest, the version information, the icon and the subsystem.
#include "identity.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The program under test: its file name, next to this test, is the first argument.
std::wstring g_exe;

// Opens the program under test as resource data for each test and closes it again, so the tests
// read the same bytes Windows would without running the program.
class ExeResources : public ::testing::Test {
protected:
    void SetUp() override {
        // Both flags map the file for its resources only: no entry point runs and no dependent
        // DLLs are loaded, so a program whose DLLs are absent can still be examined.
        module_ = LoadLibraryExW(g_exe.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "cannot open the program, error " << GetLastError();
    }
    void TearDown() override { FreeLibrary(module_); }

    // Returns a view straight into the mapped module, valid only until TearDown frees it. The
    // length comes from SizeofResource because resource data carries no terminator. A resource
    // that is not found gives an empty view, which the callers test before or through their size
    // checks.
    std::string_view Resource(LPCWSTR name, LPCWSTR type) const {
        HRSRC info = FindResourceW(module_, name, type);
        if (!info)
            return {};
        const void* data = LockResource(LoadResource(module_, info));
        return {static_cast<const char*>(data), SizeofResource(module_, info)};
    }

    HMODULE module_ = nullptr;
};

TEST_F(ExeResources, ManifestAsksForPerMonitorDpiAndUtf8) {
    const std::string_view manifest = Resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    // An assertion rather than an expectation: on an empty view every search below would fail and
    // hide the real cause.
    ASSERT_FALSE(manifest.empty()) << "no application manifest";
    EXPECT_NE(manifest.find(">PerMonitorV2</dpiAwareness>"), std::string_view::npos);
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string_view::npos);
    EXPECT_NE(manifest.find(">UTF-8</activeCodePage>"), std::string_view::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string_view::npos);
}

TEST_F(ExeResources, ManifestNamesTheProgramAndItsVersion) {
    const std::string_view manifest = Resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    const std::string name = std::string("name=\"") + identity::kApplicationId + '"';
    const std::string version = std::string("version=\"") + identity::kVersion + ".0\"";
    EXPECT_NE(manifest.find(name), std::string_view::npos) << manifest;
    EXPECT_NE(manifest.find(version), std::string_view::npos) << manifest;
}

TEST_F(ExeResources, VersionInformationNamesTheProgramAndItsVersion) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(g_exe.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version information";
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(g_exe.c_str(), 0, size, block.data()));

    void* value = nullptr;
    UINT length = 0;
    // The root path yields the fixed, language-neutral block. The returned pointer points into
    // block, so that vector has to outlive fixed and each string read below.
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    unsigned major = 0, minor = 0, patch = 0;
    ASSERT_EQ(std::sscanf(identity::kVersion, "%u.%u.%u", &major, &minor, &patch), 3);
    // Each DWORD packs two parts, the more significant in the high word: version 1.2.3 gives
    // 0x00010002 here and 0x00030000 in the low half, whose last part is 0.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(minor, major));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(0, patch));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    // Looks a string up under one fixed language and code page key. A name that is absent there,
    // or filed under another key, comes back empty, so the comparison below fails and shows what
    // was expected.
    const auto text = [&](const wchar_t* name) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
        void* data = nullptr;
        UINT count = 0;
        if (!VerQueryValueW(block.data(), path.c_str(), &data, &count) || count == 0)
            return std::wstring();
        return std::wstring(static_cast<const wchar_t*>(data));
    };
    EXPECT_EQ(text(L"ProductName"), L"Торвелин");
    EXPECT_EQ(text(L"OriginalFilename"), L"torvelin.exe");
    const std::string version = identity::kVersion;
    EXPECT_EQ(text(L"ProductVersion"), std::wstring(version.begin(), version.end()));
    EXPECT_NE(text(L"FileDescription").find(L"асинхронного двигателя"), std::wstring::npos);
}

TEST_F(ExeResources, IconHoldsTheWindowIconSizes) {
    // The icon group lists its images: a 6-byte header, then 14 bytes per image, width first
    // (0 meaning 256).
    const std::string_view group = Resource(L"IDI_ICON1", MAKEINTRESOURCEW(14));
    ASSERT_GE(group.size(), 6u) << "no icon IDI_ICON1";
    // Only the low byte of the count is read, and through unsigned char, so that 128 and above do
    // not turn negative. The exact size check that follows also catches a larger count: three
    // images must take 6 + 14 × 3 = 48 bytes.
    const unsigned count = static_cast<unsigned char>(group[4]);
    ASSERT_EQ(group.size(), 6 + 14 * count);
    std::vector<int> widths;
    for (unsigned i = 0; i < count; ++i) {
        const int width = static_cast<unsigned char>(group[6 + 14 * i]);
        widths.push_back(width == 0 ? 256 : width);
    }
    // Compares order as well as content, so the images in the icon must be listed in the order of
    // identity::kIconSizes.
    EXPECT_EQ(widths, std::vector<int>(identity::kIconSizes.begin(), identity::kIconSizes.end()));
    for (const int size : identity::kIconSizes)
        EXPECT_NE(LoadImageW(module_, L"IDI_ICON1", IMAGE_ICON, size, size, 0), nullptr)
            << "the " << size << " px icon does not load";
}

TEST(ExeHeader, IsAWindowsGuiProgramWithoutConsole) {
    std::ifstream file(std::filesystem::path(g_exe), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_GE(bytes.size(), sizeof(IMAGE_DOS_HEADER));
    IMAGE_DOS_HEADER dos;
    std::memcpy(&dos, bytes.data(), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    // The offset of the NT headers comes from the file itself, so the length is checked before
    // anything is copied from there. Copying into a local structure also avoids reading through a
    // possibly misaligned pointer.
    ASSERT_GE(bytes.size(), dos.e_lfanew + sizeof(IMAGE_NT_HEADERS64));
    IMAGE_NT_HEADERS64 nt;
    std::memcpy(&nt, bytes.data() + dos.e_lfanew, sizeof nt);
    ASSERT_EQ(nt.Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(nt.FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    EXPECT_EQ(nt.OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags from argv, so what is left must be the
    // test's name and one program path.
    if (argc != 2) {
        std::fprintf(stderr, "usage: exe_resources_test PROGRAM.exe\n");
        return 2;
    }
    g_exe = argv[1];
    return RUN_ALL_TESTS();
}
