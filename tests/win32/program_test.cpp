// Kovarine.exe as a program, started the way a user starts it: with a billing file it opens its
// window (found by its class and process) and ends with exit code 0 when it is closed.
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "base/version.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_form_window.h"
#include "platform/win32/win32_services.h"
#include "tests/support/temp_dir.h"
#include "resources/images.h"
#include "resources/win32/resource_ids.h"
#include "tools/sample/sample_writer.h"

namespace kovarine::platform {
namespace {

// Waits for the program this long at most; it takes about a second under Wine.
constexpr DWORD kWaitMilliseconds = 30000;
// MainWindow spends this pause waiting on the process handle, so a program that ends early is
// noticed at once. 30000 / 50 gives at most 600 looks.
constexpr DWORD kPollMilliseconds = 50;

// Daily reports of the last two months, so that the present month has records.
std::string WriteSample(const test::TempDir& dir, const std::string& name) {
  const Date now = Now();
  sample::SampleOptions options;
  options.to = Date{now.year, now.month, now.day};
  // The first of the month is taken before stepping back: a run on 15 March gives 1 February to 15
  // March, one whole month and the present one up to today.
  options.from = AddMonths(FirstOfMonth(options.to), -1);
  options.seed = 5;
  const std::string path = dir.File(name);
  // EXPECT_EQ and not ASSERT_EQ, because the ASSERT macros return without a value and cannot stand
  // in a function that returns one. After a failure the path is still handed back.
  EXPECT_EQ(sample::WriteSampleFiles(options, path, std::nullopt), kDone);
  return path;
}

// EnumWindows passes its callback a single LPARAM, so this carries the wanted process in and the
// window found out.
struct Search {
  DWORD process = 0;
  HWND found = nullptr;
};

// Returning FALSE ends the enumeration at the first match; TRUE goes on to the next top-level
// window. The process tells this run from another copy of the program, the class tells the form
// from the process's other windows, and visibility holds the match back until the form is really
// shown.
BOOL CALLBACK FindFormOfProcess(HWND hwnd, LPARAM lParam) {
  auto* search = reinterpret_cast<Search*>(lParam);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  wchar_t name[32] = {};
  GetClassNameW(hwnd, name, 32);
  if (process == search->process && std::wstring(name) == Win32FormWindow::kClassName && IsWindowVisible(hwnd)) {
    search->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

// ProgramFolder gives no trailing backslash, so the separator is added here.
std::wstring ProgramPath() { return ToWide(Win32Services().ProgramFolder()) + L"\\Kovarine.exe"; }

// The pixels of a bitmap as 32-bit 0x00RRGGBB values, top row first.
std::vector<std::uint32_t> BitsOf(HBITMAP bitmap, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height asks for rows from the top down, so pixel (x, y) is at y * width + x. With
  // 32 bits a pixel the rows need no padding.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> bits(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  HDC dc = GetDC(nullptr);
  // The bitmap is converted to the format asked for whatever its own depth, so a monochrome mask
  // also arrives as 32-bit black or white.
  GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), bits.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  return bits;
}

// Reads one string of the version block's table for Japanese (0411) and Unicode (04B0). The value
// found points into the block and is copied out; a name that is not there gives an empty string,
// which the comparisons then report.
std::wstring VersionString(const std::vector<std::uint8_t>& block, const wchar_t* name) {
  const std::wstring path = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return {};
  return std::wstring(static_cast<const wchar_t*>(value));
}

std::wstring TextOf(HWND hwnd) {
  wchar_t text[128] = {};
  GetWindowTextW(hwnd, text, 128);
  return text;
}

// One run of Kovarine.exe from beside this test program.
class ProgramRun {
 public:
  // The arguments are appended as they stand, so a caller puts its own quotes round each path.
  explicit ProgramRun(const std::string& arguments) {
    std::wstring line = L"\"" + ProgramPath() + L"\" " + ToWide(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // With no application name the program is taken from the first part of the command line, hence
    // the quotes round its path. CreateProcessW may write to that buffer, so it gets the string's
    // own modifiable data.
    started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_);
  }
  ~ProgramRun() {
    if (!started_) return;
    // A wait of 0 only asks whether the program still runs. It does when an assertion left the
    // test early, and it is then ended so that it does not outlive the test.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  // A copy would close the same two handles a second time.
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  bool started() const { return started_ != FALSE; }
  // The program's visible main window, once it has one.
  HWND MainWindow() const {
    for (DWORD waited = 0; waited < kWaitMilliseconds; waited += kPollMilliseconds) {
      Search search{process_.dwProcessId, nullptr};
      EnumWindows(&FindFormOfProcess, reinterpret_cast<LPARAM>(&search));
      if (search.found != nullptr) return search.found;
      // This wait is both the pause between looks and the check on the program: a timeout means it
      // still runs, any other result means that no window can come any more.
      if (WaitForSingleObject(process_.hProcess, kPollMilliseconds) != WAIT_TIMEOUT) return nullptr;
    }
    return nullptr;
  }
  // The exit code once the program has ended, or STILL_ACTIVE.
  DWORD ExitCode() const {
    // The open handle keeps the exit code readable after the process has ended. If the wait runs
    // out, the code stays STILL_ACTIVE (259), so a comparison with 0 fails.
    WaitForSingleObject(process_.hProcess, kWaitMilliseconds);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

 private:
  BOOL started_ = FALSE;
  PROCESS_INFORMATION process_{};
};

TEST(Win32Program, StartsWithABillingFileShowsTheMeterAndEndsWhenClosed) {
  test::TempDir dir;
  const std::string billing = WriteSample(dir, "usage.log");
  ProgramRun run("\"" + billing + "\"");
  ASSERT_TRUE(run.started());
  const HWND main = run.MainWindow();
  ASSERT_NE(main, nullptr) << "no window";
  EXPECT_EQ(TextOf(main), L"Kovarine");
  EXPECT_NE(GetWindowLongPtrW(main, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(GetWindowLongPtrW(main, GWL_STYLE) & WS_MINIMIZEBOX, 0);
  // The main window belongs to a window that is itself hidden, which FindFormOfProcess passes over
  // for that reason.
  const HWND owner = GetWindow(main, GW_OWNER);
  ASSERT_NE(owner, nullptr);
  EXPECT_FALSE(IsWindowVisible(owner));
  // picView (id 1) in the window, picGraf (id 2) on it, shown since the month has records.
  const HWND view = GetDlgItem(main, 1);
  ASSERT_NE(view, nullptr);
  EXPECT_NE(GetWindowLongPtrW(view, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  // GetDlgItem looks among direct children only, so asking the view, not the main window, also
  // proves that the graph lies on the view.
  const HWND graf = GetDlgItem(view, 2);
  ASSERT_NE(graf, nullptr);
  EXPECT_TRUE(IsWindowVisible(graf));

  // Posted, not sent, so the test does not wait inside the other process's closing; ExitCode does
  // the waiting, with a limit.
  PostMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(run.ExitCode(), 0u);
}

TEST(Win32Program, TheEscKeyClosesItAndTheSettingsAreWritten) {
  test::TempDir dir;
  // The file's name decides the title: "ab123456.log" appears as "(AB123456)", while "usage.log"
  // in the test above leaves the plain program name.
  const std::string billing = WriteSample(dir, "ab123456.log");
  // Nothing creates this file beforehand, so the section found in it at the end was written by
  // this run.
  const std::string settings = dir.File("Kovarine.ini");
  ProgramRun run("\"" + billing + "\" \"" + settings + "\"");
  ASSERT_TRUE(run.started());
  const HWND main = run.MainWindow();
  ASSERT_NE(main, nullptr) << "no window";
  EXPECT_EQ(TextOf(main), L"Kovarine (AB123456)");
  // The keys reach the form: Esc unloads the window, whose closing step writes the settings.
  PostMessageW(main, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
  // The low word is the repeat count 1 and the next byte the scan code 1 of Esc. The release adds
  // bits 30 and 31: the key was down and is now going up.
  PostMessageW(main, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0010001u));
  EXPECT_EQ(run.ExitCode(), 0u);
  // Read only after ExitCode has returned, since the settings are written while the program
  // closes.
  EXPECT_NE(test::ReadAll(ToFsPath(settings)).find("[Settings]"), std::string::npos);
}

TEST(Win32Program, CarriesTheWindowIconAtBothSizesAndItsVersionInformation) {
  const std::wstring program = ProgramPath();
  // Loaded as data, the program gives access to its resources without running any of its code.
  HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr);
  for (const int size : {32, 16}) {
    auto icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(KOVARINE_ICON_ID), IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr) << size;
    ICONINFO info{};
    // GetIconInfo makes new bitmaps for the colours and the mask, which the caller has to delete,
    // apart from the icon itself.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    const std::vector<std::uint32_t> colours = BitsOf(info.hbmColor, size, size);
    const std::vector<std::uint32_t> mask = BitsOf(info.hbmMask, size, size);
    const Image& expected = WindowIcon(size);
    int differing = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const std::size_t at = static_cast<std::size_t>(y * size + x);
        // Each cast keeps the low 8 bits after the shift: 0x00FF8000 becomes red 255, green 128,
        // blue 0.
        const Rgb pixel{static_cast<std::uint8_t>(colours[at] >> 16), static_cast<std::uint8_t>(colours[at] >> 8),
                        static_cast<std::uint8_t>(colours[at])};
        // In an icon's mask black marks the pixels that are drawn and white those that let the
        // background through.
        const bool opaque = (mask[at] & 0xFFFFFFu) == 0;
        // Where the expected image has no colour, the pixel counts as wrong if it is drawn; where
        // it has one, if it is transparent or of another colour. The colour under a transparent
        // pixel is not compared.
        if (!expected.At(x, y).has_value() ? opaque : (!opaque || pixel != *expected.At(x, y))) ++differing;
      }
    }
    // One count for each size, instead of up to 1024 separate failures for a 32 by 32 icon.
    EXPECT_EQ(differing, 0) << size;
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
  FreeLibrary(module);

  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<std::uint8_t> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, block.data()));
  EXPECT_EQ(VersionString(block, L"ProductName"), L"Kovarine");
  // The project's version, with a fourth number 0.
  const std::wstring version = ToWide(std::string(kVersion)) + L".0";
  EXPECT_EQ(VersionString(block, L"FileVersion"), version);
  EXPECT_EQ(VersionString(block, L"ProductVersion"), version);
  EXPECT_EQ(VersionString(block, L"CompanyName"), L"Kovarine Project");
  EXPECT_EQ(VersionString(block, L"OriginalFilename"), L"Kovarine.exe");
  EXPECT_NE(VersionString(block, L"FileDescription").find(L"課金"), std::wstring::npos);
  void* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &fixed, &length));
  const auto* numbers = static_cast<const VS_FIXEDFILEINFO*>(fixed);
  // Each half holds two 16-bit numbers: version 2.3 would be 0x00020003. The lower half has the
  // patch number on top and 0 below, which matches the ".0" added to the text.
  EXPECT_EQ(numbers->dwFileVersionMS, static_cast<DWORD>(kVersionMajor << 16 | kVersionMinor));
  EXPECT_EQ(numbers->dwFileVersionLS, static_cast<DWORD>(kVersionPatch << 16));
}

// The manifest Windows reads at the process's start: the common controls 6, every Windows
// version from 7 to 11, and per-monitor DPI awareness version 2 (version 1 before Windows 10).
TEST(Win32Program, CarriesItsApplicationManifest) {
  const std::wstring program = ProgramPath();
  HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(KOVARINE_MANIFEST_ID), MAKEINTRESOURCEW(KOVARINE_MANIFEST_TYPE));
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
  ASSERT_NE(bytes, nullptr);
  // A resource has no closing zero, so its length comes from SizeofResource. The copy must be made
  // before FreeLibrary, which takes the bytes away.
  const std::string manifest(bytes, SizeofResource(module, found));
  FreeLibrary(module);

  // rfind from position 0 can match only at the very start, so nothing may come before the XML
  // declaration.
  EXPECT_EQ(manifest.rfind("<?xml", 0), 0u);
  EXPECT_NE(manifest.find("</assembly>"), std::string::npos);
  for (const char* wanted :
       {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"", "publicKeyToken=\"6595b64144ccf1df\"",
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
        ">PerMonitorV2, PerMonitor</dpiAwareness>", ">true/pm</dpiAware>"}) {
    // Each text is looked for by itself, so a failure names the missing one. The match is literal:
    // attribute order, spacing and quotes count.
    EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
  }
}

}  // namespace
}  // namespace kovarine::platform
