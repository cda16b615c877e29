/*
 * Writes samples to a temporary directory with WriteSampleFiles and compares the files with the
 * text that WriteSampleText gives for the same options. A split sample fills the main file first
 * and then continuation files numbered from 0, whose names come from ContinuationName. Later tests
 * write over earlier output in the different write modes and look at contents, time stamps and
 * hard links to tell whether a file was left alone, extended or replaced. Failures are expected as
 * a return value with a message, not as exceptions.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "tests/support/temp_dir.h"
#include "tools/sample/sample_writer.h"

namespace kovarine::sample {
namespace {

// The base sample, with a report for each day of January and February 2000. The fixed seed lets
// separate calls produce identical text, on which the comparisons rest.
SampleOptions TwoMonths() {
  SampleOptions options;
  options.from = {2000, 1, 1};
  options.to = {2000, 2, 29};
  options.seed = 3;
  return options;
}

bool Exists(const std::string& path) { return std::filesystem::exists(platform::ToFsPath(path)); }

class SampleSplitTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SampleSplitTest, MainAndContinuationFilesConcatenateToTheText) {
  const test::TempDir dir;
  const std::string path = dir.File("usage.log");
  const std::string text = WriteSampleText(TwoMonths());
  const std::size_t piece = GetParam();
  ASSERT_EQ(WriteSampleFiles(TwoMonths(), path, piece), kDone);

  // Division rounded up: 2500 bytes in pieces of 1001 need (2500 + 1000) / 1001 = 3 files.
  const std::size_t files = (text.size() + piece - 1) / piece;
  std::string joined = test::ReadAll(platform::ToFsPath(path));
  EXPECT_EQ(joined.size(), std::min(piece, text.size()));
  for (std::size_t i = 1; i < files; ++i) {
    // Piece 0 is the main file, so piece i is continuation number i - 1.
    const std::string part = test::ReadAll(platform::ToFsPath(*ContinuationName(path, static_cast<int>(i - 1))));
    // Every piece but the last is full. The last takes the rest, in the example 2500 - 2 * 1001 =
    // 498 bytes.
    EXPECT_EQ(part.size(), i + 1 < files ? piece : text.size() - piece * (files - 1)) << "piece " << i;
    joined += part;
  }
  // The number after the last piece must be free, since a reader that counts upwards would go on
  // into it. With a single piece this is number 0.
  EXPECT_FALSE(Exists(*ContinuationName(path, static_cast<int>(files - 1))));
  EXPECT_EQ(joined, text);
}

// Pieces cut inside a double-byte character, at block boundaries, and a single piece.
INSTANTIATE_TEST_SUITE_P(PieceSizes, SampleSplitTest,
                         ::testing::Values(std::size_t{1001}, std::size_t{1440}, std::size_t{6000},
                                           std::size_t{86400}, std::size_t{1u << 20}));

TEST(SampleFilesTest, SplitPiecesCoverTheTextWithoutAnEmptyPiece) {
  EXPECT_TRUE(SplitPieces("", 4).empty());
  // The pieces are views into the given text, so the text has to outlive them; string literals do.
  const std::vector<std::string_view> pieces = SplitPieces("abcdefgh", 4);
  ASSERT_EQ(pieces.size(), 2U);
  EXPECT_EQ(pieces[0], "abcd");
  EXPECT_EQ(pieces[1], "efgh");
  // Nine bytes leave a last piece of one, while the eight above end exactly on a boundary and give
  // no empty third piece.
  EXPECT_EQ(SplitPieces("abcdefghi", 4).back(), "i");
}

TEST(SampleFilesTest, StaleContinuationFilesOfAnEarlierRunAreRemoved) {
  const test::TempDir dir;
  const std::string path = dir.File("usage.log");
  // Number 04 is left out on purpose: the old files form a run from 00 to 03, and 05 stands apart
  // from it.
  for (const char* name : {"usage.g00", "usage.g01", "usage.g02", "usage.g03", "usage.g05"}) {
    dir.Write(name, "stale");
  }
  const std::string text = WriteSampleText(TwoMonths());
  // Half the length plus one gives exactly two pieces, for even and odd lengths alike, so only
  // usage.g00 is in use afterwards.
  ASSERT_EQ(WriteSampleFiles(TwoMonths(), path, text.size() / 2 + 1), kDone);
  EXPECT_NE(test::ReadAll(dir.path() / "usage.g00"), "stale");
  for (const char* name : {"usage.g01", "usage.g02", "usage.g03"}) EXPECT_FALSE(Exists(dir.File(name))) << name;
  EXPECT_TRUE(Exists(dir.File("usage.g05")));  // beyond the gap: no reader counts it

  // Without a split the whole text goes into the main file, and the continuation file of the run
  // before becomes stale in turn.
  ASSERT_EQ(WriteSampleFiles(TwoMonths(), path, std::nullopt), kDone);
  EXPECT_FALSE(Exists(dir.File("usage.g00")));
  EXPECT_EQ(test::ReadAll(platform::ToFsPath(path)), text);
}

TEST(SampleFilesTest, AnEmptySampleWritesAnEmptyMainFileOnly) {
  const test::TempDir dir;
  SampleOptions options = TwoMonths();
  // February 2001 has no 30th, so no day of the period gets a report and the text is empty.
  options.reportDays = {30};
  options.from = {2001, 2, 1};
  options.to = {2001, 2, 28};
  const std::string path = dir.File("usage.log");
  ASSERT_EQ(WriteSampleFiles(options, path, 100), kDone);
  EXPECT_TRUE(Exists(path));
  EXPECT_EQ(test::ReadAll(platform::ToFsPath(path)), "");
  EXPECT_FALSE(Exists(dir.File("usage.g00")));
}

TEST(SampleFilesTest, FailuresAreReportedNotThrown) {
  const test::TempDir dir;
  std::string error;
  // A piece size of 0 could not divide the text and is refused before a file is made, as the last
  // check of this test confirms.
  EXPECT_EQ(WriteSampleFiles(TwoMonths(), dir.File("usage.log"), 0, &error), kFailed);
  EXPECT_NE(error, "");
  error.clear();
  // The directory is not created on demand; the message names the path that could not be written.
  EXPECT_EQ(WriteSampleFiles(TwoMonths(), dir.File("missing/usage.log"), std::nullopt, &error), kFailed);
  EXPECT_NE(error.find("missing"), std::string::npos);
  error.clear();
  SampleOptions bad = TwoMonths();
  bad.everyDays = 0;
  // The same options make WriteSampleText throw; here the fault has to come back as kFailed with
  // its message.
  EXPECT_EQ(WriteSampleFiles(bad, dir.File("usage.log"), std::nullopt, &error), kFailed);
  EXPECT_NE(error, "");
  EXPECT_FALSE(Exists(dir.File("usage.log")));
}

// One day more than the base sample. Its text starts with the whole base text, which is what lets
// a file be extended.
SampleOptions TwoMonthsAndADay() {
  SampleOptions options = TwoMonths();
  options.to = {2000, 3, 1};
  return options;
}

std::filesystem::file_time_type TimeOf(const std::string& path) {
  return std::filesystem::last_write_time(platform::ToFsPath(path));
}

// An old time stamp, so that a rewrite of the file shows.
void MakeOld(const std::string& path) {
  // A rewrite right after the first write could get the same stamp on a coarse clock; a full day's
  // distance rules that out.
  std::filesystem::last_write_time(platform::ToFsPath(path), TimeOf(path) - std::chrono::hours(24));
}

// Runs each test once for Append and once for Replace, which must agree on the final files
// although they get there differently.
class SampleWriteModeTest : public ::testing::TestWithParam<WriteMode> {};

TEST_P(SampleWriteModeTest, ALongerSampleUpdatesTheFilesAndLeavesTheUnchangedOnes) {
  const test::TempDir dir;
  const std::string path = dir.File("usage.log");
  const std::string before = WriteSampleText(TwoMonths());
  const std::string after = WriteSampleText(TwoMonthsAndADay());
  // The tests below depend on this: if earlier reports changed when days are added, appending
  // could not work and the main file would not stay the same.
  ASSERT_TRUE(after.starts_with(before));
  ASSERT_EQ(WriteSampleFiles(TwoMonths(), path, std::nullopt), kDone);

  // One file: the new day goes into the main file.
  ASSERT_EQ(WriteSampleFiles(TwoMonthsAndADay(), path, std::nullopt, nullptr, GetParam()), kDone);
  EXPECT_EQ(test::ReadAll(platform::ToFsPath(path)), after);

  // Cut at the old length: the main file is complete and the new day appears as usage.g00.
  ASSERT_EQ(WriteSampleFiles(TwoMonths(), path, std::nullopt), kDone);
  MakeOld(path);
  // Read back after it is set, because the file system may round the stamp it was given.
  const auto old = TimeOf(path);
  ASSERT_EQ(WriteSampleFiles(TwoMonthsAndADay(), path, before.size(), nullptr, GetParam()), kDone);
  // The piece size equals the old length, so the main file already holds its exact piece and must
  // not be touched.
  EXPECT_EQ(TimeOf(path), old);
  EXPECT_EQ(test::ReadAll(platform::ToFsPath(path)), before);
  EXPECT_EQ(test::ReadAll(dir.path() / "usage.g00"), after.substr(before.size()));
  // No working file with the ending .new may be left behind in either mode.
  EXPECT_FALSE(Exists(dir.File("usage.log.new")));
  EXPECT_FALSE(Exists(dir.File("usage.g00.new")));
}

TEST_P(SampleWriteModeTest, TheSameSampleAgainWritesNothing) {
  const test::TempDir dir;
  const std::string path = dir.File("usage.log");
  ASSERT_EQ(WriteSampleFiles(TwoMonths(), path, 50000), kDone);
  MakeOld(path);
  // The base text has to be longer than 50000 bytes; otherwise usage.g00 would not exist and
  // reading its time would throw.
  MakeOld(dir.File("usage.g00"));
  const auto mainTime = TimeOf(path);
  const auto partTime = TimeOf(dir.File("usage.g00"));
  ASSERT_EQ(WriteSampleFiles(TwoMonths(), path, 50000, nullptr, GetParam()), kDone);
  EXPECT_EQ(TimeOf(path), mainTime);
  EXPECT_EQ(TimeOf(dir.File("usage.g00")), partTime);
}

INSTANTIATE_TEST_SUITE_P(Modes, SampleWriteModeTest, ::testing::Values(WriteMode::Append, WriteMode::Replace),
                         [](const auto& mode) { return mode.param == WriteMode::Append ? "Append" : "Replace"; });

TEST(SampleFilesTest, AppendingWritesInPlaceAndReplacingRenamesANewFile) {
  const test::TempDir dir;
  const std::string path = dir.File("usage.log");
  const std::string after = WriteSampleText(TwoMonthsAndADay());
  for (const WriteMode mode : {WriteMode::Append, WriteMode::Replace}) {
    ASSERT_EQ(WriteSampleFiles(TwoMonths(), path, std::nullopt), kDone);
    // A second name for the same file sees writes in place, not a file renamed over it.
    const std::filesystem::path link = dir.path() / "link.log";
    // Removes the link of the pass before, because creating a hard link fails when the name is
    // taken.
    std::filesystem::remove(link);
    std::error_code failure;
    // The overload with an error code doesn't throw, so a file system without hard links skips the
    // test instead of failing it.
    std::filesystem::create_hard_link(platform::ToFsPath(path), link, failure);
    if (failure) GTEST_SKIP() << "no hard links here: " << failure.message();
    ASSERT_EQ(WriteSampleFiles(TwoMonthsAndADay(), path, std::nullopt, nullptr, mode), kDone);
    EXPECT_EQ(test::ReadAll(platform::ToFsPath(path)), after);
    // After Append the link shows the new text, since both names still share one file. After
    // Replace it keeps the old text, since the name now leads to a new file.
    EXPECT_EQ(test::ReadAll(link) == after, mode == WriteMode::Append);
  }
}

TEST(SampleFilesTest, AppendingToAFileWithOtherBytesFails) {
  const test::TempDir dir;
  const std::string path = dir.Write("usage.log", "something else");
  std::string error;
  // Append requires the existing bytes to be the start of the new text. Here they aren't, so it
  // fails, names the file and leaves its contents as they were.
  EXPECT_EQ(WriteSampleFiles(TwoMonths(), path, std::nullopt, &error, WriteMode::Append), kFailed);
  EXPECT_NE(error.find("usage.log"), std::string::npos);
  EXPECT_EQ(test::ReadAll(platform::ToFsPath(path)), "something else");
}

TEST(SampleFilesTest, ContinuationNamesReplaceTheLastThreeCharacters) {
  struct Case {
    std::string_view path;
    int number;
    std::optional<std::string> expected;
  };
  // The three characters are removed whatever they are, so the dot of "usage.log" stays. They are
  // counted as characters, not bytes: the Japanese name loses three kana. Numbers are padded to
  // two digits and grow to three at 100. A name of three characters is replaced whole, and a
  // shorter one has no continuation name.
  const Case cases[] = {
      {"usage.log", 0, "usage.g00"},
      {"dir/usage.log", 7, "dir/usage.g07"},
      {"usage.log", 12, "usage.g12"},
      {"usage.log", 100, "usage.g100"},
      {"記録ファイル", 1, "記録フg01"},
      {"abc", 0, "g00"},
      {"ab", 0, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ContinuationName(c.path, c.number), c.expected) << c.path;
}

}  // namespace
}  // namespace kovarine::sample
