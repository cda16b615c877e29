// The usage history against what the meter shows: every month row is the last record of that
// month's view as the month loader gives it, every month view with records has its row, and every
// year row carries the yearly graph's figures; on a generated multi-year file, on hand-made files
// where the month view and the yearly graph disagree, and on random awkward files (stale and
// repeated blocks, months without usage, columns that do not parse, cut files).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "base/version.h"
#include "billing/loaders.h"
#include "graph/figures.h"
#include "tests/billing/block_builder.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"
#include "tools/report/report_history.h"
#include "tools/sample/sample_writer.h"

namespace kovarine::report {
namespace {

using test::Block;
using test::Column;
using test::NoUsage;
using test::Usage;

// The last record of every month view of the file that has records, keyed by (year, month),
// from the month loader on the text the reader gives the meter.
std::map<std::pair<int, int>, UsageRecord> MonthViews(const std::string& path, LogReader& reader) {
  std::map<std::pair<int, int>, UsageRecord> views;
  const auto log = reader.GetLogText(path);
  EXPECT_EQ(log.status, kDone);
  for (int year = 1930; year <= 2029; ++year) {
    for (int month = 1; month <= 12; ++month) {
      RecordTable table;
      LoadMonth(log.text->View(), Date{year, month, 1}, table);
      if (table.DatCount > 0) views[{year, month}] = table.records[static_cast<std::size_t>(table.DatCount - 1)];
    }
  }
  return views;
}

// The records of the yearly graph of every year that has some, from the year loader.
std::map<int, std::vector<UsageRecord>> YearlyGraphs(const std::string& path, LogReader& reader) {
  std::map<int, std::vector<UsageRecord>> graphs;
  const auto log = reader.GetLogText(path);
  EXPECT_EQ(log.status, kDone);
  for (int year = 1930; year <= 2029; ++year) {
    RecordTable table;
    LoadYear(log.text->View(), Date{year, 1, 1}, table);
    if (table.DatCount > 0) graphs[year].assign(table.records.begin(), table.records.begin() + table.DatCount);
  }
  return graphs;
}

// Checks the history of the file at path against its month views and yearly graphs (as
// MonthViews and YearlyGraphs give them); returns the number of month rows compared.
int ExpectHistoryMatchesTheViews(const std::string& path, LogReader& reader,
                                 std::map<std::pair<int, int>, UsageRecord> views,
                                 std::map<int, std::vector<UsageRecord>> graphs) {
  const auto history = LoadHistory(path, reader);
  EXPECT_TRUE(history);
  if (!history) return 0;
  int rows = 0;
  int lastYear = 0;
  for (const HistoryYear& year : history->years) {
    EXPECT_LT(lastYear, year.year);
    lastYear = year.year;
    int lastMonth = 0;
    for (const UsageRecord& row : year.months) {
      SCOPED_TRACE(FormatIsoDate(row.date));
      ++rows;
      EXPECT_EQ(row.date.year, year.year);
      EXPECT_LT(lastMonth, row.date.month);
      lastMonth = row.date.month;
      const auto view = views.find({row.date.year, row.date.month});
      if (view == views.end()) {
        ADD_FAILURE() << "a month row whose month view has no records";
        continue;
      }
      EXPECT_EQ(row, view->second);
      views.erase(view);
    }
    const auto graph = graphs.find(year.year);
    EXPECT_EQ(year.graph.has_value(), graph != graphs.end()) << year.year;
    if (!year.graph || graph == graphs.end()) continue;
    const YearFigures figures = ComputeYearFigures(graph->second);
    EXPECT_EQ(year.graph->total, figures.totalMinutes) << year.year;
    EXPECT_EQ(year.graph->average, figures.averageMinutes) << year.year;
    std::int64_t calls = 0;
    bool allFinal = true;
    for (const UsageRecord& record : graph->second) {
      calls += record.calls;
      allFinal = allFinal && record.isFinal;
    }
    EXPECT_EQ(year.graph->calls, calls) << year.year;
    EXPECT_EQ(year.graph->allFinal, allFinal) << year.year;
    graphs.erase(graph);
  }
  for (const auto& [month, record] : views) {
    ADD_FAILURE() << "no row for " << month.first << "-" << month.second << ", whose month view has records";
  }
  for (const auto& [year, records] : graphs) {
    ADD_FAILURE() << "no row for " << year << ", whose yearly graph has records";
  }
  return rows;
}

int ExpectHistoryMatchesTheViews(const std::string& path, LogReader& reader) {
  return ExpectHistoryMatchesTheViews(path, reader, MonthViews(path, reader), YearlyGraphs(path, reader));
}

class ReportHistoryTest : public ::testing::Test {
 protected:
  // Four and a half years of reports every third day, a plan change and a month without usage.
  void SetUp() override {
    sample::SampleOptions options;
    options.from = Date{2001, 1, 1};
    options.to = Date{2005, 6, 14};
    options.everyDays = 3;
    options.seed = 5;
    options.plans[{2003, 4}] = "20時間コース";
    options.monthsWithoutUsage.insert({2002, 8});
    ASSERT_EQ(sample::WriteSampleFiles(options, path, 40000), kDone);
  }

  test::TempDir dir;
  std::string path = dir.File("usage.log");
  test::RecordingMessages messages;
  LogReader reader{messages};
};

TEST_F(ReportHistoryTest, EveryMonthIsItsMonthViewAndEveryYearItsYearlyGraph) {
  EXPECT_EQ(ExpectHistoryMatchesTheViews(path, reader), 2 + 4 * 12 + 6);
  const auto history = LoadHistory(path, reader);
  ASSERT_TRUE(history);
  ASSERT_EQ(history->years.size(), 6u);  // the first block also shows November and December 2000
  EXPECT_EQ(history->years.front().year, 2000);
  const UsageRecord& running = history->years.back().months.back();
  EXPECT_FALSE(running.isFinal);                    // June 2005 still runs
  EXPECT_EQ(running.date, (Date{2005, 6, 12}));     // the last report day of the rhythm
  const UsageRecord& december = history->years.front().months.back();
  EXPECT_TRUE(december.isFinal);
  EXPECT_EQ(december.date, (Date{2000, 12, 31}));  // a final month is dated its last day
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ReportHistoryTest, TheThreeFormsCarryEveryMonthAndYear) {
  const auto history = LoadHistory(path, reader);
  ASSERT_TRUE(history);
  const std::string text = FormatHistoryText(*history);
  const std::string csv = FormatHistoryCsv(*history);
  const std::string json = FormatHistoryJson(*history);
  EXPECT_EQ(json.rfind("{\"formatVersion\":2,\"programVersion\":\"" + std::string(kVersion) +
                           "\",\"view\":\"history\",\"years\":[{\"period\":\"2000\",\"final\":true,",
                       0),
            0u)
      << json;
  EXPECT_EQ(csv.rfind("kind,period,final,date,plan,calls,minutes,totalMinutes,averageMinutes\n", 0), 0u);
  std::size_t monthRows = 0;
  for (std::size_t at = csv.find("\nmonth,"); at != std::string::npos; at = csv.find("\nmonth,", at + 1)) ++monthRows;
  EXPECT_EQ(monthRows, 56u);
  for (const HistoryYear& year : history->years) {
    ASSERT_TRUE(year.graph);
    const std::string y = std::to_string(year.year);
    const std::string calls = std::to_string(year.graph->calls);
    const std::string total = std::to_string(year.graph->total);
    const std::string average = std::to_string(year.graph->average);
    EXPECT_NE(text.find(" " + y + "年  回数：" + calls), std::string::npos) << y;
    EXPECT_NE(csv.find("\nyear," + y + "," + (year.graph->allFinal ? "true" : "false") + ",,," + calls + ",," +
                       total + "," + average + "\n"),
              std::string::npos)
        << y;
    EXPECT_NE(json.find("{\"period\":\"" + y + "\",\"final\":" + (year.graph->allFinal ? "true" : "false") +
                        ",\"calls\":" + calls + ",\"totalMinutes\":" + total + ",\"averageMinutes\":" + average +
                        ",\"months\":[{\"period\":\""),
              std::string::npos)
        << y;
  }
  EXPECT_NE(text.find(" 2003-04  2003-04-30  確定"), std::string::npos) << text;
  EXPECT_NE(csv.find("\nmonth,2003-04,true,2003-04-30,20時間コース,"), std::string::npos);
  EXPECT_NE(json.find("{\"period\":\"2003-04\",\"final\":true,\"date\":\"2003-04-30\",\"plan\":\"20時間コース\","),
            std::string::npos);
}

// Files on which the month view and the yearly graph of the same month disagree.
struct DisagreeingCase {
  const char* name;
  std::string bytes;
  int month;                  // a month of 2000 whose row is checked
  UsageRecord row;            // what its month view shows
  bool yearHasGraph;          // whether the yearly graph of 2000 has records
  std::int64_t yearTotal;     // and then its total
};

std::vector<DisagreeingCase> DisagreeingCases() {
  const std::string march = Block({2000, 3, 10}, Usage(10, 100), Usage(20, 200), Usage(5, 50));
  const std::string may = Block({2000, 5, 2}, Usage(30, 300), Usage(40, 400), Usage(1, 10));
  return {
      // The March report repeated after May's: the month view of March ends with the running
      // total of the 10th (its search has passed May's block), the yearly graph shows March final.
      {"a stale repeat", march + may + march, 3, UsageRecord{false, {2000, 3, 10}, "10時間コース", 5, 50}, true,
       100 + 200 + 300 + 400 + 10},
      // Without the repeat both agree: March is final, dated its last day.
      {"in order", march + may, 3, UsageRecord{true, {2000, 3, 31}, "10時間コース", 30, 300}, true,
       100 + 200 + 300 + 400 + 10},
      // A block of 2001 before the March report: the yearly graph of 2000 ends before it begins
      // and shows nothing, while the month views of 2000 have their records.
      {"a newer year first", Block({2001, 5, 1}, Usage(1, 1), Usage(2, 2), Usage(3, 3)) + march, 2,
       UsageRecord{true, {2000, 2, 29}, "10時間コース", 20, 200}, false, 0},
      // A month without usage shows as such in its month view.
      {"a month without usage", Block({2000, 3, 10}, Usage(10, 100), NoUsage(), Usage(5, 50)), 2,
       UsageRecord{true, {2000, 2, 29}, "", 0, 0}, true, 150},
  };
}

TEST(ReportHistory, AMonthRowIsItsMonthViewWhereTheYearlyGraphDiffers) {
  for (const DisagreeingCase& c : DisagreeingCases()) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::RecordingMessages messages;
    LogReader reader{messages};
    const std::string path = dir.Write("usage.log", c.bytes);
    ExpectHistoryMatchesTheViews(path, reader);
    const auto history = LoadHistory(path, reader);
    ASSERT_TRUE(history);
    const HistoryYear* year2000 = nullptr;
    for (const HistoryYear& year : history->years) {
      if (year.year == 2000) year2000 = &year;
    }
    ASSERT_NE(year2000, nullptr);
    const UsageRecord* row = nullptr;
    for (const UsageRecord& month : year2000->months) {
      if (month.date.month == c.month) row = &month;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(*row, c.row);
    ASSERT_EQ(year2000->graph.has_value(), c.yearHasGraph);
    if (c.yearHasGraph) {
      EXPECT_EQ(year2000->graph->total, c.yearTotal);
    } else {
      EXPECT_NE(FormatHistoryCsv(*history).find("\nyear,2000,,,,,,,\n"), std::string::npos);
      EXPECT_NE(FormatHistoryJson(*history).find(
                    "{\"period\":\"2000\",\"final\":null,\"calls\":null,\"totalMinutes\":null,\"averageMinutes\":null,"),
                std::string::npos);
    }
  }
}

// A random awkward billing text: reports every one to six days over 4 to 30 months from a
// random start, with random figures, some months without usage and some columns that do not
// parse; then earlier blocks repeated later (stale), blocks repeated in place, title lines, and
// for some files a cut at a random byte of the last blocks.
std::string AwkwardFile(std::mt19937& random) {
  auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  auto column = [&]() -> Column {
    const int kind = pick(0, 19);
    if (kind == 0) return NoUsage();
    if (kind == 1) return Column{"10時間コース", "1x", "2分"};
    return Usage(pick(0, 200), pick(0, 9000), kind < 10 ? "10時間コース" : "20時間コース");
  };
  std::vector<std::string> blocks;
  Date day{pick(1995, 2026), pick(1, 12), pick(1, 28)};
  const Date end = AddMonths(day, pick(4, 30));
  while (day < end) {
    blocks.push_back(Block(day, column(), column(), column()));
    for (int step = pick(1, 6); step > 0; --step) {
      day = day.day < MonthDays(day.year, day.month) ? Date{day.year, day.month, day.day + 1}
                                                     : AddMonths(FirstOfMonth(day), 1);
    }
  }
  const int stale = pick(0, 6);
  for (int i = 0; i < stale; ++i) {
    const std::size_t from = static_cast<std::size_t>(pick(0, static_cast<int>(blocks.size()) - 1));
    const std::size_t to = static_cast<std::size_t>(pick(static_cast<int>(from), static_cast<int>(blocks.size())));
    blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(to), blocks[from]);
  }
  std::string text;
  for (const std::string& block : blocks) {
    if (pick(0, 3) == 0) text += "  ご利用明細\r\n";
    text += block;
  }
  if (pick(0, 2) == 0) text.resize(text.size() - static_cast<std::size_t>(pick(1, 3000)) % text.size());
  return text;
}

TEST(ReportHistory, OnRandomAwkwardFilesEveryMonthIsItsMonthView) {
  std::mt19937 random(19);
  test::TempDir dir;
  test::RecordingMessages messages;
  LogReader reader{messages};
  int rows = 0;
  int disagreeing = 0;  // files on which a yearly graph's month differs from its month view
  for (int file = 0; file < 100; ++file) {
    SCOPED_TRACE("file " + std::to_string(file));
    const std::string path = dir.Write("usage" + std::to_string(file) + ".log", AwkwardFile(random));
    const auto views = MonthViews(path, reader);
    const auto graphs = YearlyGraphs(path, reader);
    rows += ExpectHistoryMatchesTheViews(path, reader, views, graphs);
    if (::testing::Test::HasFailure()) break;
    bool differs = false;
    for (const auto& [year, records] : graphs) {
      std::size_t shown = 0;
      for (const UsageRecord& record : records) {
        const auto view = views.find({record.date.year, record.date.month});
        differs = differs || view == views.end() || view->second.isFinal != record.isFinal ||
                  view->second.minutes != record.minutes;
        if (record.date.year == year) ++shown;
      }
      std::size_t months = 0;
      for (const auto& [month, record] : views) months += month.first == year ? 1 : 0;
      differs = differs || shown != months;
    }
    disagreeing += differs ? 1 : 0;
  }
  EXPECT_GT(rows, 1000);
  EXPECT_GT(disagreeing, 50) << "the files are not awkward enough to tell the loaders apart";
  EXPECT_TRUE(messages.shown.empty());
}

TEST(ReportHistory, AnUnreadableFileGivesNothingAndAFileWithoutRecordsNoYears) {
  test::TempDir dir;
  test::RecordingMessages messages;
  LogReader reader{messages};
  const auto empty = LoadHistory(dir.Write("usage.log", "no report here\r\n"), reader);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->years.empty());
  EXPECT_NE(FormatHistoryText(*empty).find("表示情報はありません"), std::string::npos);
  EXPECT_EQ(FormatHistoryJson(*empty), "{\"formatVersion\":2,\"programVersion\":\"" + std::string(kVersion) +
                                           "\",\"view\":\"history\",\"years\":[]}\n");
  EXPECT_EQ(FormatHistoryCsv(*empty), "kind,period,final,date,plan,calls,minutes,totalMinutes,averageMinutes\n");
  // A path too short to name continuation files cannot be read.
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  dir.Write("ab", "x");
  EXPECT_FALSE(LoadHistory("ab", reader));
  std::filesystem::current_path(cwd);
  EXPECT_EQ(messages.shown.size(), 1u);
}

}  // namespace
}  // namespace kovarine::report
