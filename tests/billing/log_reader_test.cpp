/*
 * Checks how a log's main file and its numbered continuation files become one text, and when that
 * text is read again. The reader probes the files, compares the result with the key of its cached
 * text, and either hands out the same shared buffer or reads afresh. An ordinary call looks at the
 * main file's time stamp and at which continuation files exist; Revalidate compares the stamps of
 * them all. Tests run on real files with small interventions, or on scripted ones where time
 * stands still.
 */
#include "billing/log_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/file_system.h"
#include "platform/file_time.h"
#include "tests/support/file_stamp.h"
#include "tests/billing/scripted_files.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

using platform::RealFileAccess;

// Real files, with a count of the reads and the means to make one path unreadable or to shrink
// a file between the query of its length and its read.
class ProbingFiles final : public platform::FileAccess {
 public:
  bool IsOrdinaryFile(std::string_view path) override { return RealFileAccess().IsOrdinaryFile(path); }
  std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view path) override {
    return RealFileAccess().LastWriteTime(path);
  }
  std::optional<std::uintmax_t> FileSize(std::string_view path) override {
    const auto size = RealFileAccess().FileSize(path);
    // The caller gets the length from before the cut, as if another program had shortened the file
    // right after the query.
    if (std::string(path) == shrinkPath) std::filesystem::resize_file(platform::ToFsPath(path), shrinkTo);
    return size;
  }
  std::optional<std::string> ReadBytes(std::string_view path, std::uintmax_t length) override {
    // Counted before the check for unreadable paths, so failed attempts are included.
    ++reads;
    if (unreadable.count(std::string(path)) != 0) return std::nullopt;
    return RealFileAccess().ReadBytes(path, length);
  }

  int reads = 0;
  std::set<std::string> unreadable;
  std::string shrinkPath;
  std::uintmax_t shrinkTo = 0;
};

// Works on one usage.log in a folder of its own. The reader and its cache last for the whole test,
// so whether a second call reads again depends on what the test did to the files in between.
class LogReaderTest : public ::testing::Test {
 protected:
  std::string Main(std::string_view bytes) { return dir.Write("usage.log", bytes); }
  std::string Text() {
    const auto result = reader.GetLogText(dir.File("usage.log"));
    EXPECT_EQ(result.status, kDone);
    // Copies the bytes, so the string outlives the result that held the buffer.
    return std::string(result.text->bytes());
  }
  // Moves a file's modification time on, as a later write would.
  void Touch(const std::string& path) {
    const auto fsPath = platform::ToFsPath(path);
    // Steps on from the stored time, without waiting for the clock. Two seconds show even on a
    // file system that keeps whole seconds.
    std::filesystem::last_write_time(fsPath, std::filesystem::last_write_time(fsPath) + std::chrono::seconds(2));
  }

  test::TempDir dir;
  test::RecordingMessages messages;
  ProbingFiles files;
  LogReader reader{messages, files};
};

TEST_F(LogReaderTest, JoinsTheMainFileAndItsContinuationFilesWithoutAGap) {
  Main("main|");
  EXPECT_EQ(Text(), "main|");
  dir.Write("usage.g00", "g00|");
  dir.Write("usage.g01", "g01|");
  dir.Write("usage.g03", "g03|");  // after the missing g02: never read
  Touch(dir.File("usage.log"));
  EXPECT_EQ(Text(), "main|g00|g01|");
  // Counts continuation files alone: g00 and g01, without the main file or the g03 behind the gap.
  EXPECT_EQ(reader.GetLogParts(dir.File("usage.log")), 2);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LogReaderTest, ReadsContinuationFilesAfterAnEmptyMainFile) {
  Main("");
  dir.Write("usage.g00", "g00 only");
  // An empty continuation file adds nothing, and like the empty main file it is no error.
  dir.Write("usage.g01", "");
  EXPECT_EQ(Text(), "g00 only");
}

TEST_F(LogReaderTest, ACacheHitOpensNoFileAndSharesTheBuffer) {
  Main("blocks");
  dir.Write("usage.g00", "+more");
  const auto first = reader.GetLogText(dir.File("usage.log"));
  const int readsAfterFirst = files.reads;
  const auto second = reader.GetLogText(dir.File("usage.log"));
  EXPECT_EQ(files.reads, readsAfterFirst);
  EXPECT_EQ(second.text.get(), first.text.get());
  EXPECT_EQ(second.text->bytes(), "blocks+more");
}

TEST_F(LogReaderTest, ANewContinuationFileMeansAFreshRead) {
  Main("main|");
  EXPECT_EQ(Text(), "main|");
  dir.Write("usage.g00", "g00|");
  // The main file is untouched here. The appearance of g00 is enough to make the cached key stale.
  EXPECT_EQ(Text(), "main|g00|");
}

TEST_F(LogReaderTest, AChangedContinuationFileUnderAnUnchangedKeyGivesTheOldText) {
  Main("main|");
  const std::string g00 = dir.Write("usage.g00", "g00|");
  EXPECT_EQ(Text(), "main|g00|");
  // The temporary stream is closed at the end of this statement, so the bytes are on file before
  // the next read.
  std::ofstream(platform::ToFsPath(g00), std::ios::app) << "appended";
  EXPECT_EQ(Text(), "main|g00|");
  // Moving the main file's time changes the key, and the whole text is read again, appended bytes
  // included.
  Touch(dir.File("usage.log"));
  EXPECT_EQ(Text(), "main|g00|appended");
}

TEST_F(LogReaderTest, AHeldTextStaysAsItWasWhenTheCacheIsReplaced) {
  Main("old");
  const auto held = reader.GetLogText(dir.File("usage.log")).text;
  Main("new text");
  // The rewrite may fall within the old time stamp; without this step the cache could still answer
  // "old".
  Touch(dir.File("usage.log"));
  EXPECT_EQ(Text(), "new text");
  EXPECT_EQ(held->bytes(), "old");
}

TEST_F(LogReaderTest, MissingFilesAndFoldersGiveTheEmptyTextWithoutAMessage) {
  // A folder under a log's name is no ordinary file and is treated like a missing one.
  std::filesystem::create_directory(dir.path() / "folder.log");
  for (const std::string& path : {dir.File("absent.log"), dir.File("folder.log"), std::string()}) {
    const auto result = reader.GetLogText(path);
    EXPECT_EQ(result.status, kDone) << path;
    EXPECT_TRUE(result.text->bytes().empty()) << path;
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LogReaderTest, AnUnreadableFileShowsTheMessageAndFails) {
  const std::string path = Main("main");
  const std::string g00 = dir.Write("usage.g00", "part");
  for (const std::string& bad : {path, g00}) {
    SCOPED_TRACE(bad);
    files.unreadable = {bad};
    messages.shown.clear();
    // The round before ended with a good read. Without a new time stamp the cache would answer and
    // the unreadable file would not be tried.
    Touch(path);
    const auto result = reader.GetLogText(path);
    EXPECT_EQ(result.status, kFailed);
    EXPECT_TRUE(result.text->bytes().empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message names the main file even when the continuation file is the one that cannot be
    // read.
    EXPECT_EQ(messages.shown[0].text, path + " の読取に失敗しました");
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error);
    // The failed read left no key behind: once readable, the same files are read afresh.
    files.unreadable.clear();
    EXPECT_EQ(Text(), "mainpart");
  }
}

TEST_F(LogReaderTest, APathTooShortToNameContinuationFilesIsAReadFailure) {
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  dir.Write("ab", "bytes");
  const auto result = reader.GetLogText("ab");
  // Restored before the checks, because a failing ASSERT returns at once and would leave the later
  // tests in this folder.
  std::filesystem::current_path(cwd);
  EXPECT_EQ(result.status, kFailed);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "ab の読取に失敗しました");
}

TEST_F(LogReaderTest, AFileThatShrinksBeforeItsReadGivesWhatItStillHolds) {
  const std::string path = Main("0123456789");
  files.shrinkPath = path;
  files.shrinkTo = 4;
  // The length query said 10 and the read found 4. The text ends at the bytes received, with no
  // padding up to the expected length.
  EXPECT_EQ(Text(), "0123");
  EXPECT_TRUE(messages.shown.empty());
}

// Modification times anywhere in what the system can store give a defined key: exact inside the
// file clock's range, its first or last moment outside it. Run on a memory file system, which
// keeps such times as set; a file system that clamps them still gives the time it kept.
TEST(LogReaderTimeStamps, AnyStoredTimeGivesADefinedKey) {
  struct Stamp {
    const char* name;
    std::int64_t unixSeconds;
  };
  // Kept in ascending order for the comparison of keys at the end of the loop. The 2262 entry lies
  // 763 seconds past 9,223,372,036, the last whole second that a signed 64-bit count of
  // nanoseconds from 1970 can hold.
  const Stamp stamps[] = {
      {"1601-01-02", -11'644'387'200}, {"1700-01-01", -8'520'336'000}, {"1850-01-01", -3'786'825'600},
      {"2026-12-21", 1'798'000'000},   {"2262-04-12", 9'223'372'800},  {"2500-01-01", 16'725'225'600},
      {"9999-12-31", 253'402'257'600},
  };
  const test::TempDir dir(test::UnclampedTimesRoot());
  std::optional<std::filesystem::file_time_type> previousKey;
  for (const Stamp& stamp : stamps) {
    SCOPED_TRACE(stamp.name);
    const std::string path = dir.Write("usage.log", std::string("text of ") + stamp.name);
    ASSERT_TRUE(test::SetModificationTime(platform::ToFsPath(path), stamp.unixSeconds));
    // Read back because the file system may have clamped the time; the key is held against what
    // was really stored.
    const auto stored = test::ModificationTime(platform::ToFsPath(path));
    ASSERT_TRUE(stored);

    test::RecordingMessages messages;
    // A new reader for each stamp, since the path stays the same and an older key must not play a
    // part.
    LogReader reader{messages};
    const auto result = reader.GetLogText(path);
    EXPECT_EQ(result.status, kDone);
    EXPECT_EQ(result.text->bytes(), std::string("text of ") + stamp.name);
    EXPECT_TRUE(messages.shown.empty());

    ASSERT_FALSE(reader.cache().stamps.empty());
    const std::optional<std::filesystem::file_time_type> key = reader.cache().stamps.front().lastWrite;
    EXPECT_EQ(*key, platform::FileTimeFromUnix(stored->seconds, stored->nanoseconds));
    // The probe and the plain time query must agree with the cached key, or an unchanged file
    // would look changed.
    EXPECT_EQ(platform::RealFileAccess().Probe(path).lastWrite, *key);
    EXPECT_EQ(platform::RealFileAccess().LastWriteTime(path), key);
    // Later moments never give earlier keys.
    if (previousKey) {
      // Equal keys are allowed: times beyond the same end of the file clock's range share one key.
      EXPECT_GE(*key, *previousKey);
    }
    previousKey = key;
  }
}

// A refresh's look (Revalidate) against a user's step: files whose time stamps stand still, as
// on a file system of one-second stamps, changed in the ways a writer changes them.
struct RefreshCase {
  const char* name;
  void (*change)(test::ScriptedFiles&);
  const char* afterStep;     // what a user's step delivers after the change
  const char* afterRefresh;  // what the next load delivers after Revalidate
};

// clang-format off
const RefreshCase kRefreshCases[] = {
  {"nothing changed", [](test::ScriptedFiles&) {}, "main|g00|", "main|g00|"},
  {"the last continuation file appended to",
   [](test::ScriptedFiles& f) { f.files["usage.g00"] += "new|"; }, "main|g00|", "main|g00|new|"},
  {"the main file appended to within its time stamp's second",
   [](test::ScriptedFiles& f) { f.files["usage.log"] += "new|"; }, "main|g00|", "main|new|g00|"},
  {"a continuation file replaced by one of the same length and time",
   [](test::ScriptedFiles& f) { f.files["usage.g00"] = "G00|"; f.identities["usage.g00"] = {1, 99}; },
   "main|g00|", "main|G00|"},
  {"a continuation file that appears", [](test::ScriptedFiles& f) { f.files["usage.g01"] = "g01|"; },
   "main|g00|g01|", "main|g00|g01|"},
  {"the main file gone", [](test::ScriptedFiles& f) { f.files.erase("usage.log"); }, "", ""},
};
// clang-format on

TEST(LogReaderRefresh, ARefreshComparesEveryFilesStampAndAStepKeepsTheCachesRule) {
  for (const RefreshCase& c : kRefreshCases) {
    SCOPED_TRACE(c.name);
    test::ScriptedFiles files;
    files.files = {{"usage.log", "main|"}, {"usage.g00", "g00|"}};
    // The replaced file in the table keeps its length of 4 and its time. Its identity, {1, 99}
    // instead of {1, 11}, is the one thing that gives it away.
    files.identities = {{"usage.log", {1, 10}}, {"usage.g00", {1, 11}}};
    test::RecordingMessages messages;
    LogReader reader(messages, files);
    const auto first = reader.GetLogText("usage.log");
    ASSERT_EQ(first.text->bytes(), "main|g00|");
    c.change(files);
    // Growth or replacement under an unchanged time stamp goes unnoticed here, while a new
    // continuation file or a missing main file shows at once.
    EXPECT_EQ(reader.GetLogText("usage.log").text->bytes(), c.afterStep);  // a user's step
    // Taken after the user's step, so that it measures the refresh alone.
    const int opensBefore = files.opens;
    // Delivers no text itself; the load that follows shows whether the cached one was kept.
    reader.Revalidate("usage.log");
    const auto refreshed = reader.GetLogText("usage.log");
    EXPECT_EQ(refreshed.text->bytes(), c.afterRefresh);
    EXPECT_EQ(refreshed.status, kDone);
    // This text is expected after a refresh in the unchanged case alone, so the comparison picks
    // out that case.
    if (std::string_view(c.afterRefresh) == "main|g00|") {
      EXPECT_EQ(files.opens, opensBefore);  // an unchanged file is not read again
      EXPECT_EQ(refreshed.text.get(), first.text.get());
    }
    EXPECT_TRUE(messages.shown.empty());
  }
}

TEST(ContinuationPath, ReplacesTheLastThreeCharacters) {
  EXPECT_EQ(ContinuationPath("usage.log", 0), "usage.g00");
  EXPECT_EQ(ContinuationPath("D:\\dial\\usage.log", 9), "D:\\dial\\usage.g09");
  // Numbers are padded to two digits, and longer ones keep all their digits.
  EXPECT_EQ(ContinuationPath("usage.log", 123), "usage.g123");
  EXPECT_EQ(ContinuationPath("利用記録.ログ集", 1), "利用記録.g01");  // characters, not bytes
  // With exactly three characters the whole name is replaced.
  EXPECT_EQ(ContinuationPath("abc", 0), "g00");
  // Two characters are too few to replace, so there is no name to give; the reader turns this into
  // a read failure.
  EXPECT_FALSE(ContinuationPath("ab", 0));
}

}  // namespace
}  // namespace kovarine
