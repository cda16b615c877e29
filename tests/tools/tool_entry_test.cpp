// The tools' entry: an exception never ends a tool unreported, the wide command line arrives whole
// on Windows, and a console gets characters where a file gets bytes.
#include "tools/options/tool_entry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"
#endif

namespace kovarine::tools {
namespace {

// The guard itself is tested in base; here the message a tool writes.
TEST(ToolEntry, AnExceptionBecomesTheToolsMessageAndStatusOne) {
  testing::internal::CaptureStderr();
  const int status =
      RunTool("kovarine-report", []() -> int { throw std::runtime_error("filesystem error: cannot convert"); });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "kovarine-report: filesystem error: cannot convert\n");
  EXPECT_EQ(status, 1);
}

#ifdef _WIN32
TEST(ToolEntry, TheWideCommandLineKeepsNamesOutsideTheAnsiCodePage) {
  const std::wstring line = platform::ToWide(
      "kovarine-report.exe \"C:\\配布 テスト\\課金.log\" --month=2000-02 "
      "\"D:\\📈 グラフ\\한국어.log\" \"a \\\"quoted\\\" word\" --");
  EXPECT_EQ(ArgumentsOfCommandLine(line),
            (std::vector<std::string>{"C:\\配布 テスト\\課金.log", "--month=2000-02", "D:\\📈 グラフ\\한국어.log",
                                      "a \"quoted\" word", "--"}));
  EXPECT_EQ(ArgumentsOfCommandLine(L"kovarine-report.exe"), std::vector<std::string>{});
}

// A console of its own for the test process, its screen read back after the write; the bytes
// given for files never reach it.
TEST(ToolEntry, AConsoleGetsTheTextsCharacters) {
  // Whatever console the test runs in is let go first: a process has at most one.
  FreeConsole();
  const bool allocated = AllocConsole() != 0;
  const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) GTEST_SKIP() << "no console here";
  const HANDLE before = GetStdHandle(STD_OUTPUT_HANDLE);
  SetStdHandle(STD_OUTPUT_HANDLE, console);
  const COORD origin{0, 0};
  DWORD filled = 0;
  FillConsoleOutputCharacterW(console, L' ', 200, origin, &filled);
  SetConsoleCursorPosition(console, origin);
  const std::string text = " 2000年 2月  課金 한국어 📈";
  const bool written = WriteToStream(Stream::kOutput, text, "\x82\xA0 bytes for files");
  SetStdHandle(STD_OUTPUT_HANDLE, before);
  const std::wstring expected = platform::ToWide(text);
  std::wstring shown(expected.size(), L'\0');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(console, shown.data(), static_cast<DWORD>(shown.size()), origin, &read);
  CloseHandle(console);
  if (allocated) FreeConsole();
  EXPECT_TRUE(written);
  EXPECT_EQ(platform::ToUtf8(shown), text);
}

// The bytes for a file or a pipe follow the console's output code page as `chcp` sets it, and
// the ANSI code page (932 in the tests' Wine prefix) without a console.
TEST(ToolEntry, FilesAndPipesGetTheConsolesCodePage) {
  const std::string text = " 2000年 2月  課金 한국어";
  const std::string cp932 = " 2000\x94\x4E 2\x8C\x8E  \x89\xDB\x8B\xE0 ???";
  FreeConsole();
  EXPECT_EQ(ConsoleCodePageBytes(text), cp932) << "no console, ANSI code page " << GetACP();
  if (!AllocConsole()) GTEST_SKIP() << "no console here";
  struct CodePageCase {
    UINT codePage;
    std::string bytes;
  };
  const CodePageCase cases[] = {{932, cp932}, {65001, text}, {932, cp932}};
  for (const CodePageCase& c : cases) {
    ASSERT_TRUE(SetConsoleOutputCP(c.codePage)) << c.codePage;
    EXPECT_EQ(ConsoleCodePageBytes(text), c.bytes) << "chcp " << c.codePage;
  }
  FreeConsole();
}
#else
TEST(ToolEntry, FilesAndPipesGetUtf8) {
  const std::string text = " 2000年 2月  課金 한국어";
  EXPECT_EQ(ConsoleCodePageBytes(text), text);
}
#endif

}  // namespace
}  // namespace kovarine::tools
