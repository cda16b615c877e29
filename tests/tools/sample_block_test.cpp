/*
 * Checks the generated sample log byte by byte and against the billing parser that has to read it.
 * WriteSampleText produces the cp932 text, and a SampleModel built from the same options supplies
 * the expected totals, so both must derive the same figures from one seed. GetRecord then reads
 * the columns back, which ties the writer's layout to the parser's. The last test covers the
 * limits in CheckSampleOptions, which WriteSampleText enforces by throwing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <ostream>
#include <string>
#include <string_view>

#include "base/text.h"
#include "billing/report_format.h"
#include "platform/codepage.h"
#include "tools/sample/report_block.h"
#include "tools/sample/sample_writer.h"

namespace kovarine::sample {
namespace {

// Offsets count cp932 bytes: a kanji or full-width kana takes two and a digit one, so expected
// text is encoded before it is compared.
std::string Cp932(std::string_view text) { return platform::EncodeCp932(text); }

// The trimmed UTF-8 text of `length` bytes at `offset`.
std::string Cell(std::string_view bytes, std::size_t offset, std::size_t length = kCellBytes) {
  // Decoding comes after the cut, because the offsets are byte positions in cp932 and would be
  // wrong in UTF-8. The result is copied into its own string while the decoded temporary still
  // exists.
  return std::string(TrimBlanks(platform::DecodeCp932(bytes.substr(offset, length))));
}

// Options for exactly one block: first and last day are the same, and without title lines the
// block starts at offset 0. The fixed seed makes the figures repeatable.
SampleOptions OneReport(const Date& day) {
  SampleOptions options;
  options.from = day;
  options.to = day;
  options.seed = 7;
  options.titleLines = false;
  return options;
}

struct BlockCase {
  Date day;
  std::string_view header;  // the 78 bytes of text of the header line, UTF-8
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its date instead
// of dumping its bytes.
void PrintTo(const BlockCase& c, std::ostream* out) { *out << FormatIsoDate(c.day); }

class SampleBlockTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(SampleBlockTest, LinesHeaderAndCellsStandAtTheirOffsets) {
  const Date day = GetParam().day;
  SampleOptions options = OneReport(day);
  // Going to the first of the month before stepping back avoids days that the earlier month lacks,
  // such as 31 November when the report is of 31 December.
  const Date col0 = AddMonths(FirstOfMonth(day), -2);
  const Date col1 = AddMonths(FirstOfMonth(day), -1);
  // Each column gets its own situation: no usage in the oldest month, a plan of its own in the
  // middle one, the default plan in the running one.
  options.monthsWithoutUsage = {{col0.year, col0.month}};
  options.plans = {{{col1.year, col1.month}, "20時間コース"}};
  const SampleModel model(options);
  const std::string block = WriteSampleText(options);

  // The size must hold before anything else, since the checks below cut the block at fixed
  // positions.
  ASSERT_EQ(block.size(), kBlockBytes);
  for (std::size_t line = 0; line < kBlockLines; ++line) {
    const std::string_view text = std::string_view(block).substr(line * kLineBytes, kLineBytes);
    EXPECT_EQ(text.substr(78), "\r\n") << "line " << line;
    EXPECT_EQ(text.substr(0, 78).find_first_of("\r\n"), std::string_view::npos) << "line " << line;
    // EF BF BD is U+FFFD in UTF-8, the replacement character. Finding it would mean that a
    // double-byte character was cut by the end of the line.
    EXPECT_EQ(platform::DecodeCp932(text).find("\xEF\xBF\xBD"), std::string::npos) << "line " << line;
  }
  EXPECT_EQ(block.substr(0, 78), Cp932(GetParam().header));
  EXPECT_EQ(block.substr(0, 28), Cp932("利用年月                 |  "));
  EXPECT_EQ(block.substr(28, 10), Cp932(FormatMonthHead(col0)));
  EXPECT_EQ(block.substr(46, 10), Cp932(FormatMonthHead(col1)));
  // Compares just the month part of the last column: ten bytes from 64 reach to 73, and the day of
  // the report fills 74 to 77.
  EXPECT_EQ(block.substr(64, 10), Cp932(FormatMonthHead(day)));
  // The search starts at 1 to pass the header's own label; a second one in the block could be
  // taken for another header.
  EXPECT_EQ(block.find(Cp932("利用年月"), 1), std::string::npos);

  // Lines 1 to 3: label, "|" at 25, cells at 26, 44, 62 separated by " |".
  for (std::size_t line = 1; line <= 3; ++line) {
    const std::size_t at = line * kLineBytes;
    EXPECT_EQ(block[at + 25], '|');
    EXPECT_EQ(block.substr(at + 42, 2), " |");
    EXPECT_EQ(block.substr(at + 60, 2), " |");
    for (const std::size_t cell : {26U, 44U, 62U}) {
      EXPECT_EQ(platform::DecodeCp932(block.substr(at + cell, kCellBytes)).find("\xEF\xBF\xBD"), std::string::npos);
    }
  }
  const UsageTotal month1 = model.MonthTotal(col1.year, col1.month);
  const UsageTotal running = model.RunningTotal(day);
  EXPECT_EQ(Cell(block, 106), "");
  EXPECT_EQ(Cell(block, 124), "20時間コース");
  EXPECT_EQ(Cell(block, 142), "10時間コース");
  EXPECT_EQ(Cell(block, 186), "--回");
  EXPECT_EQ(Cell(block, 204), std::to_string(month1.calls) + "回");
  EXPECT_EQ(Cell(block, 222), std::to_string(running.calls) + "回");
  EXPECT_EQ(Cell(block, 266), "--分");
  EXPECT_EQ(Cell(block, 284), std::to_string(month1.minutes) + "分");
  EXPECT_EQ(Cell(block, 302), std::to_string(running.minutes) + "分");

  // The billing parser reads the same values back.
  UsageRecord record;
  ASSERT_EQ(GetRecord(record, 0, block, 0), kDone);
  // The "--" cells and the blank plan read back as zeros and an empty name. Closed months come
  // back dated the first of the month, the running one dated the day of the report.
  EXPECT_EQ(record, (UsageRecord{true, col0, "", 0, 0}));
  ASSERT_EQ(GetRecord(record, 0, block, 1), kDone);
  EXPECT_EQ(record, (UsageRecord{true, col1, "20時間コース", month1.calls, month1.minutes}));
  ASSERT_EQ(GetRecord(record, 0, block, 2), kDone);
  EXPECT_EQ(record, (UsageRecord{false, day, "10時間コース", running.calls, running.minutes}));
}

// The days cross a year end, and they touch both ends of the two-digit years: 30 stands for 1930
// and 29 for 2029.
INSTANTIATE_TEST_SUITE_P(
    Days, SampleBlockTest,
    ::testing::Values(
        BlockCase{{2000, 1, 15}, "利用年月                 |    99年11月     |    99年12月     |    00年01月15日"},
        BlockCase{{1999, 2, 28}, "利用年月                 |    98年12月     |    99年01月     |    99年02月28日"},
        BlockCase{{1930, 3, 1}, "利用年月                 |    30年01月     |    30年02月     |    30年03月01日"},
        BlockCase{{2029, 12, 31}, "利用年月                 |    29年10月     |    29年11月     |    29年12月31日"}));

TEST(SampleTitleTest, EachReportOfADayFollowsAnEightyByteTitleThatIsNoHeader) {
  SampleOptions options = OneReport({2000, 1, 15});
  options.to = {2000, 1, 16};
  options.reportsPerDay = 2;
  options.titleLines = true;
  const SampleModel model(options);
  const std::string text = WriteSampleText(options);
  // One unit is a title line and its block. Two days with two reports each give four units, so i /
  // 2 picks the day and i % 2 the report within it.
  const std::size_t unit = kLineBytes + kBlockBytes;
  ASSERT_EQ(text.size(), 4 * unit);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(text.substr(i * unit + 78, 2), "\r\n");
    EXPECT_EQ(text.substr(i * unit + kLineBytes, 28), Cp932("利用年月                 |  "));
    // The label marks where a block begins, so a title that contained it would look like a header.
    EXPECT_EQ(text.substr(i * unit, kLineBytes).find(Cp932("利用年月")), std::string::npos);
    const Date day{2000, 1, 15 + static_cast<int>(i / 2)};
    const UsageTotal shown = model.ReportTotal(day, static_cast<int>(i % 2));
    UsageRecord record;
    ASSERT_EQ(GetRecord(record, i * unit + kLineBytes, text, 2), kDone);
    EXPECT_EQ(record, (UsageRecord{false, day, "10時間コース", shown.calls, shown.minutes})) << "report " << i;
  }
  EXPECT_NE(platform::DecodeCp932(text.substr(0, kLineBytes)).find("2000年01月15日"), std::string::npos);
}

TEST(SampleOptionsTest, RejectsWhatTheReportCannotCarry) {
  struct Fault {
    std::string_view what;
    void (*change)(SampleOptions&);
  };
  // Each entry spoils one setting of a valid base. For 28 February 1930 the oldest column would be
  // December 1929. The wide plan name takes 4 + 9 * 2 = 22 bytes in a 16 byte cell.
  const Fault faults[] = {
      {"column 0 before 1930", [](SampleOptions& o) { o.from = {1930, 2, 28}; }},
      {"a day after 2029", [](SampleOptions& o) { o.to = {2030, 1, 1}; }},
      {"last day before the first", [](SampleOptions& o) { o.to = {1999, 12, 31}; }},
      {"30 February", [](SampleOptions& o) { o.to = {2000, 2, 30}; }},
      {"no interval", [](SampleOptions& o) { o.everyDays = 0; }},
      {"day 32", [](SampleOptions& o) { o.reportDays = {1, 32}; }},
      {"no report per day", [](SampleOptions& o) { o.reportsPerDay = 0; }},
      {"plan wider than its cell", [](SampleOptions& o) { o.defaultPlan = "1000時間スーパーコース"; }},
      {"plan without cp932 form", [](SampleOptions& o) { o.plans[{2000, 1}] = "10時間\xF0\x9F\x98\x80"; }},
      {"plan of month 13", [](SampleOptions& o) { o.plans[{2000, 13}] = "5時間コース"; }},
      {"plan with a line break", [](SampleOptions& o) { o.defaultPlan = "10時間\r\nコース"; }},
  };
  SampleOptions good = OneReport({2000, 1, 1});
  good.to = {2000, 2, 1};
  // The unspoiled options have to pass first; otherwise each fault below would seem to be caught
  // whatever it changed.
  ASSERT_EQ(CheckSampleOptions(good), "");
  for (const Fault& fault : faults) {
    SampleOptions options = good;
    fault.change(options);
    EXPECT_NE(CheckSampleOptions(options), "") << fault.what;
    EXPECT_THROW(WriteSampleText(options), std::invalid_argument) << fault.what;
  }
  // 1 March 1930 is the earliest day that works, because its oldest column is January 1930.
  SampleOptions earliest = OneReport({1930, 3, 1});
  EXPECT_EQ(CheckSampleOptions(earliest), "");
  SampleOptions widest = good;
  widest.defaultPlan = "深夜無制限コース";  // 16 bytes exactly
  EXPECT_EQ(CheckSampleOptions(widest), "");
}

}  // namespace
}  // namespace kovarine::sample
