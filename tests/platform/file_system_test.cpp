#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kovarine::platform {
namespace {

// UTF-8 names reach the native file system unchanged and read back as the same text.
TEST(FileSystem, Utf8NamesRoundTripThroughTheFileSystem) {
  const test::TempDir dir;
  const std::string names[] = {"usage.log", "利用明細 ～2024年.log", "ｶﾞﾗﾌ.ini"};
  for (const std::string& name : names) {
    const std::string path = dir.Write(name, "x");
    EXPECT_TRUE(IsOrdinaryFile(path)) << path;
  }
  std::vector<std::string> listed;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    listed.push_back(PathToUtf8(entry.path().filename()));
  }
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> expected(std::begin(names), std::end(names));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
}

// Two writes within one second must give two time stamps, or a reader keyed by the time would
// miss the second.
TEST(FileSystem, TimeStampsKeepTheFractionOfTheSecond) {
  const test::TempDir dir;
  const std::string path = dir.Write("usage.log", "x");
  EXPECT_FALSE(LastWriteTime(dir.File("missing.log")));
  const auto whole = std::chrono::floor<std::chrono::seconds>(std::filesystem::last_write_time(ToFsPath(path)));
  const auto halfPast = whole + std::chrono::milliseconds(500);
#ifdef _WIN32
  // The runtime sets whole seconds only.
  const HANDLE file = CreateFileW(ToFsPath(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  FILETIME times[2] = {};
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(GetFileTime(file, nullptr, nullptr, &times[0]));
    ULONGLONG ticks = (static_cast<ULONGLONG>(times[0].dwHighDateTime) << 32) | times[0].dwLowDateTime;
    ticks = ticks - ticks % 10'000'000 + static_cast<ULONGLONG>(i) * 5'000'000;
    times[1].dwLowDateTime = static_cast<DWORD>(ticks);
    times[1].dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &times[1]));
    const auto read = LastWriteTime(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, i == 0 ? whole : halfPast);
  }
  CloseHandle(file);
#else
  std::filesystem::last_write_time(ToFsPath(path), whole);
  EXPECT_EQ(LastWriteTime(path), whole);
  std::filesystem::last_write_time(ToFsPath(path), halfPast);
  EXPECT_EQ(LastWriteTime(path), halfPast);
#endif
}

TEST(FileSystem, OnlyExistingFilesAreOrdinary) {
  const test::TempDir dir;
  std::filesystem::create_directories(dir.path() / ToFsPath("フォルダ"));
  const std::string file = dir.Write("フォルダ/ab123456.log", "x");
  EXPECT_TRUE(IsOrdinaryFile(file));
  EXPECT_FALSE(IsOrdinaryFile(dir.File("フォルダ")));
  EXPECT_FALSE(IsOrdinaryFile(dir.File("missing.log")));
  EXPECT_FALSE(IsOrdinaryFile(""));
  // The platform's own separator names the same file.
  EXPECT_TRUE(IsOrdinaryFile(dir.File("フォルダ") + kPathSeparator + "ab123456.log"));
}

#ifdef _WIN32
// Windows alone has file attributes: a hidden or a system file counts as missing, a read-only
// or archived one does not.
TEST(FileSystem, HiddenAndSystemFilesCountAsMissingOnWindows) {
  struct Case { DWORD attributes; bool ordinary; };
  const Case cases[] = {
      {FILE_ATTRIBUTE_HIDDEN, false},
      {FILE_ATTRIBUTE_SYSTEM, false},
      {FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, false},
      {FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, false},
      {FILE_ATTRIBUTE_READONLY, true},
      {FILE_ATTRIBUTE_ARCHIVE, true},
      {FILE_ATTRIBUTE_NORMAL, true},
  };
  const test::TempDir dir;
  const std::string path = dir.Write("利用明細.log", "x");
  const std::wstring native = ToFsPath(path).wstring();
  for (const Case& c : cases) {
    ASSERT_NE(SetFileAttributesW(native.c_str(), c.attributes), 0);
    EXPECT_EQ(IsOrdinaryFile(path), c.ordinary) << "attributes " << c.attributes;
  }
  // A read-only file could not be removed with its folder.
  SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_NORMAL);
}
#endif

}  // namespace
}  // namespace kovarine::platform
