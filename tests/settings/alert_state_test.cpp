#include "settings/alert_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "tests/settings/settings_test_support.h"
#include "tests/support/faulty_file_writer.h"
#include "tests/support/real_files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/this_system.h"

namespace kovarine {
namespace {

namespace fs = std::filesystem;

// Beside the settings file by the system's own rule of paths: on Windows "\\" and a drive's ":"
// end the folder, elsewhere they are characters of the name.
TEST(AlertStateTest, LivesBesideTheSettingsFile) {
  struct Case {
    const char* settings;
    const char* windows;
    const char* elsewhere;
  };
  const Case cases[] = {
      {"C:\\Users\\a\\Kovarine.ini", "C:\\Users\\a\\Kovarine.alerts", "Kovarine.alerts"},
      {"/home/a/.config/kovarine/Kovarine.ini", "/home/a/.config/kovarine/Kovarine.alerts",
       "/home/a/.config/kovarine/Kovarine.alerts"},
      {"/home/a/C:notes/Kovarine.ini", "/home/a/C:notes/Kovarine.alerts", "/home/a/C:notes/Kovarine.alerts"},
      {"C:KOVARINE.INI", "C:Kovarine.alerts", "Kovarine.alerts"},
      {"Kovarine.ini", "Kovarine.alerts", "Kovarine.alerts"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AlertStatePath(c.settings), test::kWindows ? c.windows : c.elsewhere) << c.settings;
  }
}

TEST(AlertStateTest, TextRoundTripsAndNamesEachAlert) {
  AlertState state;
  state.enabled = false;
  state.fired = {{"2000-04", "10時間コース", kAlert80 | kAlert90 | kAlert100 | kAlertPace},
                 {"2000-04", "ﾃﾚﾎｰﾀﾞｲ 20時間コース", kAlertPace}};
  const std::string text = FormatAlertState(state);
  EXPECT_EQ(text,
            "alerts off\r\nfired 2000-04 80,90,100,pace 10時間コース\r\nfired 2000-04 pace ﾃﾚﾎｰﾀﾞｲ 20時間コース\r\n");
  EXPECT_EQ(ParseAlertState(text), state);
  EXPECT_EQ(FormatAlertState(AlertState{}), "alerts on\r\n");
}

// What is written reads back as it was; entries that could not are not written, and the entries
// of one month and plan become one line.
TEST(AlertStateTest, WritesOneLineThatReadsBackPerMonthAndPlan) {
  struct Case {
    const char* name;
    std::vector<FiredAlerts> written;
    std::vector<FiredAlerts> readBack;
  };
  const std::vector<Case> cases = {
      {"a plan of a lone CR", {{"2000-04", "\r", kAlert80}}, {{"2000-04", "\r", kAlert80}}},
      {"a plan ending in CR", {{"2000-04", "10時間\r", kAlert90}}, {{"2000-04", "10時間\r", kAlert90}}},
      {"a CR inside and blanks around", {{"2000-04", " a\rb ", kAlert90}}, {{"2000-04", " a\rb ", kAlert90}}},
      {"a plan holding an LF", {{"2000-04", "a\nb", kAlert80}, {"2000-04", "c", kAlert80}}, {{"2000-04", "c", kAlert80}}},
      {"an empty plan", {{"2000-04", "", kAlert80}}, {}},
      {"no month", {{"2000-4", "a", kAlert80}}, {}},
      {"only unknown alerts", {{"2000-04", "a", 16U}}, {}},
      {"unknown alerts beside known", {{"2000-04", "a", 16U | kAlert90}}, {{"2000-04", "a", kAlert90}}},
      {"the same month and plan thrice",
       {{"2000-04", "a", kAlert80}, {"2000-05", "a", kAlert80}, {"2000-04", "a", kAlert100}, {"2000-04", "a", kAlert80}},
       {{"2000-04", "a", kAlert80 | kAlert100}, {"2000-05", "a", kAlert80}}},
  };
  for (const Case& c : cases) {
    AlertState state;
    state.fired = c.written;
    const std::string text = FormatAlertState(state);
    EXPECT_EQ(ParseAlertState(text).fired, c.readBack) << c.name;
    EXPECT_EQ(FormatAlertState(ParseAlertState(text)), text) << c.name;
  }
}

TEST(AlertStateTest, LinesOfAnotherFormAreSkipped) {
  struct Case {
    const char* bytes;
    bool enabled;
    std::vector<FiredAlerts> fired;
  };
  const std::vector<Case> cases = {
      {"", true, {}},
      {"alerts off\r\nfired 2000-04 90 10時間コース\r\n", false, {{"2000-04", "10時間コース", kAlert90}}},
      {"alerts off\nalerts on\n", true, {}},  // the last word counts
      {"Alerts off\nalerts  off\nalerts off \n", true, {}},
      {"fired 2000-04 90 10時間コース", true, {{"2000-04", "10時間コース", kAlert90}}},  // no line end
      {"\xEF\xBB\xBF" "alerts off\r\n", false, {}},                                // a byte order mark
      {"alerts off\n\xEF\xBB\xBF" "alerts on\n", false, {}},  // a byte order mark is nothing only in front
      {"fired 2000-04 80 x\nfired 2000-04 90 x\r\nfired 2000-04 80 x\n", true, {{"2000-04", "x", kAlert80 | kAlert90}}},
      {"fired 2000-13 90 10時間コース\nfired 2000-4 90 x\nfired 2000-04 95 x\nfired 2000-04 90,,80 x\n"
       "fired 2000-04 90, x\nfired 2000-04 90 \nfired 2000-04 90\n fired 2000-04 90 x\n",
       true, {}},
  };
  for (const Case& c : cases) {
    const AlertState state = ParseAlertState(c.bytes);
    EXPECT_EQ(state.enabled, c.enabled) << c.bytes;
    EXPECT_EQ(state.fired, c.fired) << c.bytes;
  }
}

class AlertFileTest : public testing::Test {
 protected:
  test::TempDir dir_;
  test::RealFiles files_;
};

TEST_F(AlertFileTest, WrittenAndReadBackInAFolderMadeForIt) {
  const std::string path = dir_.File("new/folder/Kovarine.alerts");
  AlertState state;
  state.fired = {{"2000-04", "10時間コース", kAlert80}};
  ASSERT_EQ(PutAlertState(state, path, platform::RealFileWriter()), kDone);
  EXPECT_EQ(GetAlertState(path, files_), state);
  EXPECT_EQ(test::Snapshot(dir_.path() / "new/folder").size(), 1U);  // no temporary left
  // An empty path is not a failure.
  EXPECT_EQ(PutAlertState(state, "", platform::RealFileWriter()), kDone);
}

TEST_F(AlertFileTest, AMissingOrUnreadableFileGivesTheDefaults) {
  EXPECT_EQ(GetAlertState(dir_.File("none.alerts"), files_), AlertState{});
  EXPECT_EQ(GetAlertState("", files_), AlertState{});
  // A folder under the file's name exists but cannot be read as a file.
  fs::create_directory(dir_.path() / "Kovarine.alerts");
  EXPECT_EQ(GetAlertState(dir_.File("Kovarine.alerts"), files_), AlertState{});
}

// A file of any size costs one read of its first bytes, and only the lines ended within
// kAlertStateReadLimit count: a line cut by the limit is not taken for a shorter one. The big
// files are sparse.
TEST_F(AlertFileTest, ReadsOnlyTheFirstBytesOfAHugeFileOnce) {
  constexpr std::uintmax_t kMiB = std::uintmax_t{1} << 20;
  // The limit falls inside the second "fired" line.
  const std::string inside = "\nfired 2000-04 80 10時間コース\n";
  const std::string straddling = "fired 2000-05 90 20時間コース\n";
  for (const std::uintmax_t length : {kAlertStateReadLimit + 16, 64 * kMiB, 1024 * kMiB}) {
    SCOPED_TRACE(length);
    const std::string path = dir_.Write("Kovarine.alerts", "alerts off\n");
    test::SetFileLength(fs::path(platform::ToFsPath(path)), length);
    test::WriteAt(path, kAlertStateReadLimit - 12 - inside.size(), inside);
    test::WriteAt(path, kAlertStateReadLimit - 12, straddling);
    test::WriteAt(path, length - 11, "\nalerts on\n");

    test::CountingFiles files;
    AlertState expected;
    expected.enabled = false;
    expected.fired = {{"2000-04", "10時間コース", kAlert80}};
    EXPECT_EQ(GetAlertState(path, files), expected);
    EXPECT_EQ(files.reads, 1);
    EXPECT_LE(files.asked, kAlertStateReadLimit);
  }
}

// A step that fails, as a full disk (Write, Flush), a folder that refuses new files (CreateNew)
// or a refused rename would: kFailed, and the old file as it was with nothing beside it.
TEST_F(AlertFileTest, AFailedWriteKeepsTheOldFile) {
  const std::string path = dir_.Write("Kovarine.alerts", "alerts off\n");
  AlertState state;
  state.fired = {{"2000-04", "10時間コース", kAlert80}};
  for (const test::WriterStep step : {test::WriterStep::CreateNew, test::WriterStep::Write, test::WriterStep::Flush,
                                      test::WriterStep::Close, test::WriterStep::Replace}) {
    test::FaultyFileWriter writer;
    writer.failing = step;
    // The snapshot covers the whole folder, so a temporary file left behind shows up just as a
    // changed old file does.
    const auto before = test::Snapshot(dir_.path());
    EXPECT_EQ(PutAlertState(state, path, writer), kFailed) << test::StepName(step);
    EXPECT_EQ(test::Snapshot(dir_.path()), before) << test::StepName(step);
  }
  // The state that failed to be written has alerts on, so finding them off shows that the old text
  // is still in place.
  EXPECT_FALSE(GetAlertState(path, files_).enabled);
}

}  // namespace
}  // namespace kovarine
