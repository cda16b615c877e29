/*
 * Checks the two path helpers of the settings code. DirPart is compared with a table of path
 * texts, while MakeDirPath works in a temporary folder held by the fixture and is judged by its
 * status and by what is on the disk afterwards. Tests that pass an empty, relative or drive-only
 * path first make that folder the working folder, so that anything created by the call lands where
 * the test looks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "settings/paths.h"
#include "tests/settings/settings_test_support.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

namespace fs = std::filesystem;

struct DirPartCase {
  const char* path;
  const char* expected;
};

// A separator at the cut is dropped, but a colon is kept: "C:\a\b.ini" gives "C:\a", while
// "C:b.ini" gives "C:" and "x/y:z.ini" gives "x/y:". Without either the result is empty.
TEST(DirPart, CutsAtTheLastSeparatorOrColon) {
  const DirPartCase cases[] = {
      {"C:\\a\\b.ini", "C:\\a"},
      {"C:\\a\\b\\Kovarine.ini", "C:\\a\\b"},
      {"C:\\Kovarine.ini", "C:"},
      {"C:b.ini", "C:"},
      {"b.ini", ""},
      {"", ""},
      {"\\Kovarine.ini", ""},
      {"/home/u/Kovarine.ini", "/home/u"},
      {"/Kovarine.ini", ""},
      {"a/b\\c.ini", "a/b"},
      {"a\\b/c.ini", "a\\b"},
      {"folder\\", "folder"},
      {"C:\\a:b\\c.ini", "C:\\a:b"},
      {"x/y:z.ini", "x/y:"},
      {"\\\\server\\share\\Kovarine.ini", "\\\\server\\share"},
      {"設定\\Kovarine.ini", "設定"},
  };
  for (const DirPartCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(DirPart(c.path), c.expected);
  }
}

class MakeDirPathTest : public testing::Test {
 protected:
  std::string Under(std::string_view relative) const { return dir_.File(relative); }
  bool IsDirectory(std::string_view relative) const {
    return fs::is_directory(dir_.path() / platform::ToFsPath(relative));
  }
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
  // The three entries are a, a/b and a/b/c, so the doubled separators added no folder of their
  // own.
  EXPECT_EQ(test::Snapshot(dir_.path()).size(), 3U);
}

TEST_F(MakeDirPathTest, BackslashSeparatesLikeSlash) {
  std::string path = Under("a\\b\\c");
  // The temporary folder's own part of the path is turned as well, so the call gets no slash at
  // all.
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  EXPECT_EQ(MakeDirPath(path), kDone);
  EXPECT_TRUE(IsDirectory("a/b/c"));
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
  // The file stands as the last element, as the parent and two levels up; it must keep its bytes
  // each time.
  dir_.Write("blocker", "a file");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.directory);
    EXPECT_EQ(MakeDirPath(Under(c.directory)), kFailed);
    EXPECT_EQ(test::ReadAll(dir_.path() / "blocker"), "a file");
  }
}

TEST_F(MakeDirPathTest, DriveElementCountsAsExisting) {
  const test::ScopedCurrentPath inside(dir_.path());
  EXPECT_EQ(MakeDirPath("C:"), kDone);
  // Where "C:" is an ordinary file name, a folder of that name would show up here.
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

}  // namespace
}  // namespace kovarine
