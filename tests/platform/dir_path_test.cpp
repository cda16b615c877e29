// Splitting a path into its folder and its name, and making a folder chain, by each system's
// rule: the same table runs on Windows and elsewhere, with each system's answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "tests/support/folders.h"
#include "tests/support/temp_dir.h"
#include "tests/support/this_system.h"

namespace kovarine::platform {
namespace {

namespace fs = std::filesystem;

using test::kWindows;

// A path's folder and name on each system.
struct SplitCase {
  const char* path;
  const char* windowsDir;
  const char* windowsName;
  const char* elsewhereDir;
  const char* elsewhereName;
};

TEST(DirPart, CutsAtTheLastSeparatorOrDriveOfTheSystem) {
  const SplitCase cases[] = {
      {"C:\\a\\b.ini", "C:\\a", "b.ini", "", "C:\\a\\b.ini"},
      {"C:\\a\\b\\Kovarine.ini", "C:\\a\\b", "Kovarine.ini", "", "C:\\a\\b\\Kovarine.ini"},
      {"C:\\Kovarine.ini", "C:", "Kovarine.ini", "", "C:\\Kovarine.ini"},
      {"C:b.ini", "C:", "b.ini", "", "C:b.ini"},
      {"b.ini", "", "b.ini", "", "b.ini"},
      {"", "", "", "", ""},
      {"\\Kovarine.ini", "", "Kovarine.ini", "", "\\Kovarine.ini"},
      {"/home/u/Kovarine.ini", "/home/u", "Kovarine.ini", "/home/u", "Kovarine.ini"},
      {"/home/u/C:notes.ini", "/home/u/C:", "notes.ini", "/home/u", "C:notes.ini"},
      {"/home/u/a\\b/Kovarine.ini", "/home/u/a\\b", "Kovarine.ini", "/home/u/a\\b", "Kovarine.ini"},
      {"/Kovarine.ini", "", "Kovarine.ini", "", "Kovarine.ini"},
      {"a/b\\c.ini", "a/b", "c.ini", "a", "b\\c.ini"},
      {"a\\b/c.ini", "a\\b", "c.ini", "a\\b", "c.ini"},
      {"folder\\", "folder", "", "", "folder\\"},
      {"folder/", "folder", "", "folder", ""},
      {"C:\\a:b\\c.ini", "C:\\a:b", "c.ini", "", "C:\\a:b\\c.ini"},
      {"x/y:z.ini", "x/y:", "z.ini", "x", "y:z.ini"},
      {"\\\\server\\share\\Kovarine.ini", "\\\\server\\share", "Kovarine.ini", "", "\\\\server\\share\\Kovarine.ini"},
      {"設定\\Kovarine.ini", "設定", "Kovarine.ini", "", "設定\\Kovarine.ini"},
      {"/home/u/設定/利用.ini", "/home/u/設定", "利用.ini", "/home/u/設定", "利用.ini"},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string_view path = c.path;
    EXPECT_EQ(DirPart(path), kWindows ? c.windowsDir : c.elsewhereDir);
    EXPECT_EQ(path.substr(NameStart(path)), kWindows ? c.windowsName : c.elsewhereName);
  }
}

class MakeDirPathTest : public testing::Test {
 protected:
  std::string Under(std::string_view relative) const { return dir_.File(relative); }
  bool IsDirectory(std::string_view relative) const { return fs::is_directory(dir_.path() / ToFsPath(relative)); }
  test::TempDir dir_;
};

TEST_F(MakeDirPathTest, EmptyTextDoesNothing) {
  const test::ScopedCurrentPath inside(dir_.path());
  EXPECT_EQ(MakeDirPath(""), kDone);
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(MakeDirPathTest, CreatesTheWholeChain) {
  EXPECT_EQ(MakeDirPath(Under("a/b/c")), kDone);
  EXPECT_TRUE(IsDirectory("a/b/c"));
}

TEST_F(MakeDirPathTest, DropsDoubledAndTrailingSeparators) {
  EXPECT_EQ(MakeDirPath(Under("a//b///c/")), kDone);
  EXPECT_TRUE(IsDirectory("a/b/c"));
  EXPECT_EQ(test::Snapshot(dir_.path()).size(), 3U);
}

TEST_F(MakeDirPathTest, RelativePathGrowsFromTheWorkingFolder) {
  const test::ScopedCurrentPath inside(dir_.path());
  EXPECT_EQ(MakeDirPath("rel/sub"), kDone);
  EXPECT_TRUE(IsDirectory("rel/sub"));
}

TEST_F(MakeDirPathTest, ExistingChainIsDone) {
  fs::create_directories(dir_.path() / "a" / "b");
  dir_.Write("a/b/keep.txt", "kept");
  EXPECT_EQ(MakeDirPath(Under("a/b")), kDone);
  EXPECT_EQ(test::ReadAll(dir_.path() / "a" / "b" / "keep.txt"), "kept");
}

TEST_F(MakeDirPathTest, FileInThePathFails) {
  const struct {
    const char* directory;
  } cases[] = {{"blocker"}, {"blocker/sub"}, {"blocker/sub/deeper"}};
  dir_.Write("blocker", "a file");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.directory);
    EXPECT_EQ(MakeDirPath(Under(c.directory)), kFailed);
    EXPECT_EQ(test::ReadAll(dir_.path() / "blocker"), "a file");
  }
}

// What a folder text relative to the working folder leaves there, on each system: "\" separates
// on Windows only, "C:" is a drive on Windows only, and elsewhere both are parts of a name.
TEST_F(MakeDirPathTest, MakesTheFoldersOfTheSystemsRule) {
  using Entries = std::map<std::string, std::string>;
  const struct {
    const char* directory;
    std::optional<Entries> windows;  // nothing: no Windows folder is named so
    Entries elsewhere;
  } cases[] = {
      {"a\\b\\c", Entries{{"a", "<dir>"}, {"a/b", "<dir>"}, {"a/b/c", "<dir>"}}, {{"a\\b\\c", "<dir>"}}},
      {"a\\b/c", Entries{{"a", "<dir>"}, {"a/b", "<dir>"}, {"a/b/c", "<dir>"}}, {{"a\\b", "<dir>"}, {"a\\b/c", "<dir>"}}},
      {"C:", Entries{}, {{"C:", "<dir>"}}},
      {"notes:2024/C:", std::nullopt, {{"notes:2024", "<dir>"}, {"notes:2024/C:", "<dir>"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.directory);
    if (kWindows && !c.windows) continue;
    const test::TempDir fresh;
    const test::ScopedCurrentPath inside(fresh.path());
    EXPECT_EQ(MakeDirPath(c.directory), kDone);
    EXPECT_EQ(test::Snapshot(fresh.path()), kWindows ? *c.windows : c.elsewhere);
  }
}

}  // namespace
}  // namespace kovarine::platform
