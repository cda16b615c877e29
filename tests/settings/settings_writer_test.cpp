#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "settings/settings_reader.h"
#include "settings/settings_writer.h"
#include "tests/settings/settings_test_support.h"
#include "tests/support/temp_dir.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace kovarine {
namespace {

namespace fs = std::filesystem;
using test::kScreen;

// The extra section tells a full replacement from a merge: after a successful save it must be
// gone.
constexpr std::string_view kOldFile = "[Settings]\r\nState=1\r\n[Mine]\r\nNote=kept\r\n";

class PutParaTest : public testing::Test {
 protected:
  test::TempDir dir_;
};

TEST_F(PutParaTest, RoundTripsThroughGetPara) {
  // The second row differs from the defaults in every field, so a key that was not written or not
  // read back would show. The third holds numbers such as 9 and -9 to show that no range is
  // imposed on the way.
  const Settings cases[] = {
      test::Defaults(),
      {2, -5, -300, 1, 0, 1, 2, 2000, false, 0, 1},
      {1, 2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1, 9, -9, 0, true, 7, -7},
  };
  const std::string path = dir_.File("Kovarine.ini");
  for (const Settings& written : cases) {
    SCOPED_TRACE(testing::PrintToString(written));
    ASSERT_EQ(PutPara(written, path), kDone);
    Settings read{};
    GetPara(read, path, kScreen);
    EXPECT_EQ(read, written);
  }
}

TEST_F(PutParaTest, ReplacesTheOldFileWholeAndLeavesNoTemporaryFile) {
  const std::string path = dir_.Write("Kovarine.ini", kOldFile);
  const Settings settings = test::Defaults();
  ASSERT_EQ(PutPara(settings, path), kDone);
  const auto entries = test::Snapshot(dir_.path());
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries.at("Kovarine.ini"), FormatSettings(settings));
}

TEST_F(PutParaTest, CreatesAMissingFolderChain) {
  const std::string path = dir_.File("a/b/c/Kovarine.ini");
  ASSERT_EQ(PutPara(test::Defaults(), path), kDone);
  EXPECT_EQ(test::ReadAll(path), FormatSettings(test::Defaults()));
}

// Folder names that hold a ":" or a "\" are names like any other off Windows: the missing folder
// is made and the file written in it, with no other folder made on the way.
TEST_F(PutParaTest, CreatesMissingFoldersByTheSystemsRule) {
  const std::string written = FormatSettings(test::Defaults());
  const struct {
    const char* path;
    std::map<std::string, std::string> windows;  // empty: no Windows folder is named so
    std::map<std::string, std::string> elsewhere;
  } cases[] = {
      {"C:/Kovarine.ini", {}, {{"C:", "<dir>"}, {"C:/Kovarine.ini", written}}},
      {"C:notes/Kovarine.ini", {}, {{"C:notes", "<dir>"}, {"C:notes/Kovarine.ini", written}}},
      {"a\\b/Kovarine.ini",
       {{"a", "<dir>"}, {"a/b", "<dir>"}, {"a/b/Kovarine.ini", written}},
       {{"a\\b", "<dir>"}, {"a\\b/Kovarine.ini", written}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
#ifdef _WIN32
    const auto& expected = c.windows;
#else
    const auto& expected = c.elsewhere;
#endif
    if (expected.empty()) continue;
    const test::TempDir fresh;
    ASSERT_EQ(PutPara(test::Defaults(), fresh.File(c.path)), kDone);
    EXPECT_EQ(test::Snapshot(fresh.path()), expected);
  }
}

TEST_F(PutParaTest, TemporaryNameInUseIsPassedOver) {
  // A folder that isn't empty holds the temporary name, so PutPara has to pick another. The three
  // entries expected below are this folder, its file and the settings file.
  fs::create_directory(dir_.path() / "Kovarine.ini.new");
  dir_.Write("Kovarine.ini.new/inside", "x");
  const std::string path = dir_.Write("Kovarine.ini", kOldFile);
  ASSERT_EQ(PutPara(test::Defaults(), path), kDone);
  const auto entries = test::Snapshot(dir_.path());
  EXPECT_EQ(entries.size(), 3U);
  EXPECT_EQ(entries.at("Kovarine.ini"), FormatSettings(test::Defaults()));
  EXPECT_EQ(entries.at("Kovarine.ini.new/inside"), "x");
}

TEST_F(PutParaTest, EmptyPathWritesNothing) {
  // A file made from the empty path would land in the working folder, where the check below looks.
  const test::ScopedCurrentPath inside(dir_.path());
  EXPECT_EQ(PutPara(test::Defaults(), ""), kDone);
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

// Each failure must return kFailed and leave the folder exactly as it was: the old settings file
// byte for byte, and no temporary file.
class PutParaFailureTest : public PutParaTest {
 protected:
  // Call this only after the folder is fully set up, since the first snapshot is the state that
  // must survive.
  void ExpectFailureLeavesFolderAsItWas(std::string_view path) {
    const auto before = test::Snapshot(dir_.path());
    EXPECT_EQ(PutPara(test::Defaults(), path), kFailed);
    EXPECT_EQ(test::Snapshot(dir_.path()), before);
  }
};

TEST_F(PutParaFailureTest, PathElementIsAFile) {
  dir_.Write("Kovarine.ini", kOldFile);
  dir_.Write("blocker", "a file");
  ExpectFailureLeavesFolderAsItWas(dir_.File("blocker/Kovarine.ini"));
  ExpectFailureLeavesFolderAsItWas(dir_.File("blocker/sub/Kovarine.ini"));
}

TEST_F(PutParaFailureTest, TargetIsAFolder) {
  fs::create_directory(dir_.path() / "Kovarine.ini");
  dir_.Write("Kovarine.ini/inside", "x");
  ExpectFailureLeavesFolderAsItWas(dir_.File("Kovarine.ini"));
}

#ifndef _WIN32
// A file-size limit makes the write itself fail, as a full disk would; the limit binds root too.
TEST_F(PutParaFailureTest, WriteFailureKeepsTheOldFile) {
  const std::string path = dir_.Write("Kovarine.ini", kOldFile);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process; when it is ignored, the write returns an error that
  // PutPara can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // The text passes 16 bytes within its second line, so the write cannot complete. Only the soft
  // limit is lowered, which lets the process raise it again.
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto before = test::Snapshot(dir_.path());
  const Status status = PutPara(test::Defaults(), path);
  // The limit holds for the whole process, so it is lifted before any check that could write
  // output of its own.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(status, kFailed);
  EXPECT_EQ(test::Snapshot(dir_.path()), before);
}

// A folder without write permission; skipped where the permission bits do not bind (root).
TEST_F(PutParaFailureTest, FolderNotWritableKeepsTheOldFile) {
  const fs::path folder = dir_.path() / "locked";
  fs::create_directory(folder);
  const std::string path = dir_.Write("locked/Kovarine.ini", kOldFile);
  // Read and execute rights still let the snapshots list the folder and open its files, while new
  // entries are refused.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  // Trying to create a file shows whether the permissions bind this user. If they don't, the probe
  // file now exists and is removed below.
  const bool bound = !std::ofstream(folder / "probe").is_open();
  if (bound) ExpectFailureLeavesFolderAsItWas(path);
  std::error_code ignored;
  fs::remove(folder / "probe", ignored);
  // Write permission comes back so that the temporary folder can be deleted.
  fs::permissions(folder, fs::perms::owner_all, ignored);
  // GTEST_SKIP leaves the test at once, so it has to follow the cleanup.
  if (!bound) GTEST_SKIP() << "permission bits do not stop writes for this user";
}
#endif

}  // namespace
}  // namespace kovarine
