// The command line of kovarine-report as command-line tools have it: help and version win,
// "--option=value", "--" before file names, dashes that are no file names, the checks between
// options; and the file problems the command reports before reading.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/version.h"
#include "platform/codepage.h"
#include "tests/support/temp_dir.h"
#include "tools/report/report_data.h"
#include "tools/report/report_output.h"

namespace kovarine::report {
namespace {

// Only the chosen action is compared, so the arguments may be incomplete or wrong in other ways.
struct ActionCase {
  std::vector<std::string> args;
  ReportAction action;
};

TEST(ReportConventions, HelpAndVersionWinUnlessAfterTheFileMarker) {
  const ActionCase cases[] = {
      {{"--help"}, ReportAction::Help},
      {{"-h"}, ReportAction::Help},
      {{"u.log", "--format", "xml", "-h"}, ReportAction::Help},
      {{"--version"}, ReportAction::Version},
      {{"u.log", "--bogus", "--version"}, ReportAction::Version},
      {{"u.log", "--", "-h"}, ReportAction::Run},  // a file named -h: two files, an error
      {{"--", "-h"}, ReportAction::Run},
      {{"--", "--version"}, ReportAction::Run},
  };
  // The unknown format "xml" and the option "--bogus" do not keep help or version from winning,
  // although either alone would be an error.
  for (const ActionCase& c : cases) {
    EXPECT_EQ(ParseReportOptions(c.args).action, c.action) << testing::PrintToString(c.args);
  }
  // The table above shows only that the action is Run; here the argument after the marker must
  // also arrive as the billing file.
  const auto dashFile = ParseReportOptions({"--month", "2000-02", "--", "-h"});
  ASSERT_TRUE(dashFile.options) << dashFile.error;
  EXPECT_EQ(dashFile.options->billingPath, "-h");
  const auto dashDash = ParseReportOptions({"--", "--year"});
  ASSERT_TRUE(dashDash.options) << dashDash.error;
  EXPECT_EQ(dashDash.options->billingPath, "--year");
  // "--year" was taken as a file name, so it must not have switched the view from its default, the
  // month.
  EXPECT_EQ(dashDash.options->view, ViewKind::Month);
}

TEST(ReportConventions, ValuesFollowAnEqualsSignOrComeNext) {
  // Both spellings must give the same options, so one set of expectations runs over the two
  // results. "-5" shows that a value may begin with a dash without being taken for an option.
  const auto joined = ParseReportOptions({"--month=2000-02", "--format=csv", "--encoding=cp932", "--axis=plan",
                                          "--axis-mins=-5", "--axis-over=off", "u.log"});
  ASSERT_TRUE(joined.options) << joined.error;
  const auto apart = ParseReportOptions({"--month", "2000-02", "--format", "csv", "--encoding", "cp932", "--axis",
                                         "plan", "--axis-mins", "-5", "--axis-over", "off", "u.log"});
  ASSERT_TRUE(apart.options) << apart.error;
  for (const ReportOptions* options : {&*joined.options, &*apart.options}) {
    // A month given without a day becomes its first day: 2000-02 is stored as 2000-02-01.
    EXPECT_EQ(options->period, (Date{2000, 2, 1}));
    EXPECT_EQ(options->format, OutputFormat::Csv);
    EXPECT_EQ(options->encoding, OutputEncoding::Cp932);
    EXPECT_EQ(options->axis.AxisMode, 1);
    EXPECT_EQ(options->axis.AxisMins, -5);
    EXPECT_FALSE(options->axis.AxisOver);
  }
  // "=" is part of a file name, and a value may hold "=".
  const auto equalsFile = ParseReportOptions({"a=b.log", "--png=x=y.png"});
  ASSERT_TRUE(equalsFile.options) << equalsFile.error;
  EXPECT_EQ(equalsFile.options->billingPath, "a=b.log");
  // The option is split at its first "=" only, so the rest of "--png=x=y.png" stays whole as the
  // path.
  EXPECT_EQ(equalsFile.options->png->path, "x=y.png");
  // --history takes no value, so the argument after it is still read as an option of its own.
  const auto history = ParseReportOptions({"u.log", "--history", "--format=json"});
  ASSERT_TRUE(history.options) << history.error;
  EXPECT_TRUE(history.options->history);
  EXPECT_EQ(history.options->format, OutputFormat::Json);
}

TEST(ReportConventions, RefusesWhatDoesNotFit) {
  // Each list breaks one rule: unknown options, a value given to a switch, an empty or unknown
  // value, options that exclude each other, a second file, or no file at all. The byte order mark
  // is refused with JSON, and a text encoding with a picture.
  const std::vector<std::vector<std::string>> bad = {
      {"u.log", "-x"},
      {"u.log", "-"},                       // "-" would be a second file
      {"u.log", "--history=yes"},
      {"u.log", "--marks=on", "--png", "v.png"},
      {"u.log", "--format="},
      {"u.log", "--encoding", "latin1"},
      {"u.log", "--format", "json", "--encoding", "utf-8-bom"},
      {"u.log", "--history", "--month", "2000-01"},
      {"u.log", "--history", "--png", "v.png"},
      {"u.log", "--png", "v.png", "--encoding", "cp932"},
      {"u.log", "v.log"},
      {"--format", "csv"},
  };
  for (const auto& args : bad) {
    const auto parsed = ParseReportOptions(args);
    // A refusal is not an action of its own: the action stays Run, and the caller recognises it by
    // the missing options and the error text.
    EXPECT_EQ(parsed.action, ReportAction::Run);
    EXPECT_FALSE(parsed.options) << testing::PrintToString(args);
    EXPECT_FALSE(parsed.error.empty()) << testing::PrintToString(args);
  }
}

TEST(ReportConventions, UsageAndVersionTexts) {
  const std::string usage = ReportUsage();
  // Only the presence of each option name is required, so the wording of the usage text can change
  // freely.
  for (const char* option : {"--month", "--year", "--history", "--format", "--encoding", "--axis", "--axis-mins",
                             "--axis-over", "--png", "--style", "--marks", "--size", "--help", "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  // The text carries its own line end, so it can be printed as it is.
  EXPECT_EQ(ReportVersion(), "kovarine-report " + std::string(kVersion) + "\n");
}

TEST(ReportConventions, FileProblemsAreNamed) {
  test::TempDir dir;
  const std::string file = dir.Write("usage.log", "x");
  std::filesystem::create_directory(dir.path() / "folder");
  // An empty answer means no problem. The content "x" is no billing report, which shows that only
  // the kind of file is judged here, not what it holds.
  EXPECT_EQ(BillingFileProblem(file), "");
  // The message begins with the path exactly as it was passed in.
  EXPECT_EQ(BillingFileProblem(dir.File("absent.log")), dir.File("absent.log") + ": no such file");
  EXPECT_EQ(BillingFileProblem(dir.File("folder")), dir.File("folder") + ": is a directory");
#ifndef _WIN32
  // This path exists and is no directory, so it reaches the third answer; it is checked only where
  // such device files exist.
  EXPECT_EQ(BillingFileProblem("/dev/null"), "/dev/null: is not an ordinary file");
#endif
}

TEST(ReportOutput, CsvNamesItsColumnsAsJsonDoesAndEncodesForASpreadsheet) {
  ReportData month;
  month.view = ViewKind::Month;
  month.period = {2000, 2, 1};
  // The plan's 10 hours are 600 minutes; 95 used leave 505, and 505 / 28 is rounded down to 18 in
  // the last column.
  month.records = {UsageRecord{false, {2000, 2, 1}, "10時間コース", 3, 95}};
  const std::string csv = FormatCsv(month);
  // 505 minutes the plan still includes over the 28 days after the 1st: 18 a day.
  EXPECT_EQ(csv, "final,date,plan,calls,minutes,dailyBudgetMinutes\nfalse,2000-02-01,10時間コース,3,95,18\n");
  // FormatCsv already gives UTF-8, so this encoding must hand the text back unchanged, without a
  // mark in front.
  EXPECT_EQ(EncodeOutput(csv, OutputEncoding::Utf8), csv);
  // The three bytes are the UTF-8 byte order mark, by which a spreadsheet can recognise the
  // encoding; the text after them stays the same.
  EXPECT_EQ(EncodeOutput(csv, OutputEncoding::Utf8Bom), "\xEF\xBB\xBF" + csv);
  // 10時間コース in cp932: 時 8E 9E, 間 8A D4, コ 83 52, ー 81 5B, ス 83 58.
  EXPECT_NE(EncodeOutput(csv, OutputEncoding::Cp932).find("10\x8E\x9E\x8A\xD4\x83\x52\x81\x5B\x83\x58,3,95"),
            std::string::npos);
}

// Without --encoding the text and CSV forms take the system's bytes for a file or a pipe: on
// Windows the console's code page, here the ANSI code page 932 of the tests' Wine prefix, which
// has no console; elsewhere UTF-8. JSON takes no --encoding but utf-8, and needs none.
TEST(ReportOutput, WithoutAnEncodingTheTextIsInTheSystemsBytes) {
  struct EncodingCase {
    std::vector<std::string> args;
    OutputEncoding encoding;
  };
  const EncodingCase cases[] = {
      {{"u.log"}, OutputEncoding::System},
      {{"u.log", "--format", "csv"}, OutputEncoding::System},
      {{"u.log", "--format", "json"}, OutputEncoding::System},
      {{"u.log", "--format", "json", "--encoding", "utf-8"}, OutputEncoding::Utf8},
      {{"u.log", "--alert", "80"}, OutputEncoding::System},
      {{"u.log", "--encoding", "utf-8"}, OutputEncoding::Utf8},
  };
  for (const EncodingCase& c : cases) {
    const auto parsed = ParseReportOptions(c.args);
    ASSERT_TRUE(parsed.options) << testing::PrintToString(c.args) << ": " << parsed.error;
    EXPECT_EQ(parsed.options->encoding, c.encoding) << testing::PrintToString(c.args);
  }
  const std::string text = " 2000年 3月  月間積み上げｸﾞﾗﾌ\n 制度：10時間コース\n";
#ifdef _WIN32
  EXPECT_EQ(EncodeOutput(text, OutputEncoding::System), platform::EncodeCp932(text));
#else
  EXPECT_EQ(EncodeOutput(text, OutputEncoding::System), text);
#endif
}

}  // namespace
}  // namespace kovarine::report
