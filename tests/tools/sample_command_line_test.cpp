/*
 * Runs argument lists through ParseSampleCommand and checks the resulting command or the error
 * text. Parse hands in a fixed today, because the default period is counted back from it. A good
 * line yields a command with the sample options, output path, split size and write mode; a bad one
 * yields no command and a message. Help and version requests count as good lines although they
 * name no output file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/version.h"
#include "tools/sample/command_line.h"

namespace kovarine::sample {
namespace {

// A leap day with a time of day: the year before has no 29 February, and the time must not leak
// into the period.
constexpr Date kToday{2024, 2, 29, 13, 45, 10};

std::optional<SampleCommand> Parse(std::vector<std::string_view> args, std::string& error) {
  return ParseSampleCommand(args, kToday, error);
}

TEST(SampleCommandLineTest, DefaultsToTheYearBeforeToday) {
  std::string error;
  const auto command = Parse({"usage.log"}, error);
  ASSERT_TRUE(command) << error;
  EXPECT_EQ(command->outputPath, "usage.log");
  EXPECT_EQ(command->options.to, (Date{2024, 2, 29}));
  // One year before 29 February 2024 falls on a day that doesn't exist, so the start moves back to
  // the 28th.
  EXPECT_EQ(command->options.from, (Date{2023, 2, 28}));
  EXPECT_EQ(command->options.everyDays, 1);
  EXPECT_TRUE(command->options.reportDays.empty());
  EXPECT_EQ(command->options.reportsPerDay, 1);
  EXPECT_EQ(command->options.defaultPlan, "10時間コース");
  EXPECT_TRUE(command->options.titleLines);
  // Without --split the size stays empty, which means one undivided file and is different from a
  // size of 0, which is refused.
  EXPECT_FALSE(command->splitBytes);
  EXPECT_EQ(command->mode, WriteMode::Overwrite);
  EXPECT_FALSE(command->showHelp);
}

TEST(SampleCommandLineTest, ReadsTheWriteMode) {
  const struct {
    std::vector<std::string_view> args;
    WriteMode mode;
  } cases[] = {
      {{"a.log", "--append"}, WriteMode::Append},
      {{"--replace", "a.log"}, WriteMode::Replace},
      {{"a.log", "--replace", "--replace"}, WriteMode::Replace},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto command = Parse(c.args, error);
    ASSERT_TRUE(command) << error;
    EXPECT_EQ(command->mode, c.mode);
  }
}

TEST(SampleCommandLineTest, ReadsEveryOptionInBothForms) {
  std::string error;
  // Options and the output path may be mixed freely. In "--plan=2000-02=..." the first "=" ends
  // the option name and the second separates month and plan. The seed is 2^64 - 1, the largest
  // value that 64 bits hold.
  const auto command = Parse({"--from", "1999-01-01", "--to=2000-03-10", "out.log", "--days", "1,10,20",
                              "--per-day", "3", "--seed=18446744073709551615", "--plan", "1999-04=20時間コース",
                              "--plan=2000-02=無制限コース", "--default-plan", "5時間コース", "--no-usage",
                              "1999-08", "--no-usage=1999-09", "--split", "4096", "--no-titles"},
                             error);
  ASSERT_TRUE(command) << error;
  const SampleOptions& o = command->options;
  EXPECT_EQ(command->outputPath, "out.log");
  EXPECT_EQ(o.from, (Date{1999, 1, 1}));
  EXPECT_EQ(o.to, (Date{2000, 3, 10}));
  EXPECT_EQ(o.reportDays, (std::vector<int>{1, 10, 20}));
  EXPECT_EQ(o.reportsPerDay, 3);
  EXPECT_EQ(o.seed, 18446744073709551615ULL);
  // Repeated --plan and --no-usage options add up instead of replacing the earlier ones.
  EXPECT_EQ(o.plans, (std::map<YearMonth, std::string>{{{1999, 4}, "20時間コース"}, {{2000, 2}, "無制限コース"}}));
  EXPECT_EQ(o.defaultPlan, "5時間コース");
  EXPECT_EQ(o.monthsWithoutUsage, (std::set<YearMonth>{{1999, 8}, {1999, 9}}));
  EXPECT_EQ(command->splitBytes, std::optional<std::size_t>{4096});
  EXPECT_FALSE(o.titleLines);
}

TEST(SampleCommandLineTest, YearsCountBackFromTheLastDay) {
  std::string error;
  const auto command = Parse({"--to", "2000-03-10", "--years", "3", "--every", "7", "x.log"}, error);
  ASSERT_TRUE(command) << error;
  // The three years are counted from --to, not from today: 10 March 2000 leads to 10 March 1997.
  EXPECT_EQ(command->options.from, (Date{1997, 3, 10}));
  EXPECT_EQ(command->options.everyDays, 7);
}

TEST(SampleCommandLineTest, HelpNeedsNoOutput) {
  std::string error;
  const auto command = Parse({"--help"}, error);
  // An empty argument list is an error for want of an output file, but --help alone is accepted.
  ASSERT_TRUE(command);
  EXPECT_TRUE(command->showHelp);
  EXPECT_NE(SampleUsage().find("--split"), std::string_view::npos);
  EXPECT_NE(SampleUsage().find("--version"), std::string_view::npos);
}

struct RequestCase {
  std::vector<std::string_view> args;
  bool help;
  bool version;
  const char* outputPath;  // nullptr: none
};

// -h is help, never an output file, unless it follows "--"; so is --version.
TEST(SampleCommandLineTest, HelpVersionAndTheFileMarker) {
  // The marker "--" ends the options, so whatever follows is a file name even when it looks like
  // an option. Before the marker, a help or version request is honoured with or without an output
  // file beside it.
  const RequestCase cases[] = {
      {{"-h"}, true, false, nullptr},
      {{"out.log", "-h"}, true, false, nullptr},
      {{"--version"}, false, true, nullptr},
      {{"--seed=2", "--version", "out.log"}, false, true, nullptr},
      {{"--", "-h"}, false, false, "-h"},
      {{"--seed", "2", "--", "--version"}, false, false, "--version"},
      {{"--to=2000-03-10", "--", "-"}, false, false, "-"},
  };
  for (const RequestCase& c : cases) {
    std::string error;
    const auto command = Parse(c.args, error);
    ASSERT_TRUE(command) << testing::PrintToString(c.args) << error;
    EXPECT_EQ(command->showHelp, c.help) << testing::PrintToString(c.args);
    EXPECT_EQ(command->showVersion, c.version) << testing::PrintToString(c.args);
    // A null path means there is nothing to compare, and comparing a std::string with a null
    // pointer would be undefined behaviour.
    if (c.outputPath != nullptr) {
      EXPECT_EQ(command->outputPath, c.outputPath);
    }
  }
  EXPECT_EQ(SampleVersion(), "kovarine-sample " + std::string(kVersion) + "\n");
}

TEST(SampleCommandLineTest, RejectsBadCommandLines) {
  // Beyond malformed values, the list holds pairs that contradict each other: --from with --years,
  // --every with --days, --append with --replace. Dates need two-digit months and must exist, so
  // 2001-02-29 fails. The parser also applies the limits of the report itself: a start on 1
  // January 1930 would need a column for November 1929.
  const std::vector<std::vector<std::string_view>> bad = {
      {},
      {"a.log", "b.log"},
      {"--", "a.log", "b.log"},
      {"--", ""},
      {"a.log", "-x"},
      {"a.log", "--bogus"},
      {"a.log", "--from"},
      {"a.log", "--from", "2000-13-01"},
      {"a.log", "--from", "2000-1-01"},
      {"a.log", "--to", "2001-02-29"},
      {"a.log", "--from", "2000-01-01", "--years", "2"},
      {"a.log", "--years", "-1"},
      {"a.log", "--every", "0"},
      {"a.log", "--every", "2", "--days", "1"},
      {"a.log", "--days", "0"},
      {"a.log", "--days", "1,,2"},
      {"a.log", "--days", "32"},
      {"a.log", "--per-day", "0"},
      {"a.log", "--seed", "-5"},
      {"a.log", "--seed", "12x"},
      {"a.log", "--plan", "2000-01"},
      {"a.log", "--plan", "2000-13=5時間コース"},
      {"a.log", "--plan", "2000-01=1000時間スーパーコース"},
      {"a.log", "--no-usage", "2000"},
      {"a.log", "--split", "0"},
      {"a.log", "--no-titles=1"},
      {"a.log", "--append", "--replace"},
      {"a.log", "--append=1"},
      {"a.log", "--from", "1930-01-01", "--to", "1930-12-31"},
      {"a.log", "--to", "2030-01-01", "--years", "1"},
      {"a.log", "--from", "2000-01-02", "--to", "2000-01-01"},
  };
  for (const auto& args : bad) {
    // A fresh error string for each case, so that a message left by the one before can't satisfy
    // the check.
    std::string error;
    std::string line;
    for (const auto arg : args) line += std::string(arg) + " ";
    EXPECT_FALSE(Parse(args, error)) << line;
    EXPECT_NE(error, "") << line;
  }
}

}  // namespace
}  // namespace kovarine::sample
