#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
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
