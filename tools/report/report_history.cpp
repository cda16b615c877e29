#include "tools/report/report_history.h"

#include <cstdio>

#include "billing/loaders.h"
#include "graph/figures.h"
#include "graph/graph_frame.h"
#include "tools/report/report_output.h"

namespace kovarine::report {
namespace {

// The years a report block can name: two-digit years read as 1930 to 2029.
constexpr int kFirstYear = 1930;
constexpr int kLastYear = 2029;

std::string MonthText(const UsageRecord& record) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d", record.date.year, record.date.month);
  return buffer;
}

}  // namespace

std::optional<HistoryData> LoadHistory(std::string_view path, LogReader& reader) {
  const auto log = reader.GetLogText(path);
  if (log.status != kDone) return std::nullopt;
  const SearchText text = log.text->View();
  HistoryData history;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    RecordTable table;
    LoadYear(text, Date{year, 1, 1}, table);
    if (table.DatCount == 0) continue;
    HistoryYear entry;
    entry.year = year;
    entry.months.assign(table.records.begin(), table.records.begin() + table.DatCount);
    const YearFigures figures = ComputeYearFigures(entry.months);
    entry.total = figures.totalMinutes;
    entry.average = figures.averageMinutes;
    for (const UsageRecord& record : entry.months) entry.calls += record.calls;
    history.years.push_back(std::move(entry));
  }
  return history;
}

std::string FormatHistoryText(const HistoryData& history) {
  std::string out = " 利用履歴  (途中: 月の途中までの累計)\n";
  if (history.years.empty()) return out + " 表示情報はありません\n";
  for (const HistoryYear& year : history.years) {
    out += "\n 年月     区分  回数      分  制度\n";
    for (const UsageRecord& record : year.months) {
      char line[96];
      std::snprintf(line, sizeof line, " %s  %s  %4d  %6d  ", MonthText(record).c_str(),
                    record.isFinal ? "確定" : "途中", record.calls, record.minutes);
      out += line + record.plan + "\n";
    }
    char line[64];
    std::snprintf(line, sizeof line, " %04d年  回数：%lld  合計：", year.year, static_cast<long long>(year.calls));
    out += line + HoursAndMinutes(year.total) + "  平均：" + HoursAndMinutes(year.average) + "\n";
  }
  return out;
}

std::string FormatHistoryCsv(const HistoryData& history) {
  std::string out = "kind,period,final,date,plan,calls_to_date,minutes_to_date,average_minutes\n";
  for (const HistoryYear& year : history.years) {
    for (const UsageRecord& record : year.months) {
      out += "month," + MonthText(record) + "," + (record.isFinal ? "true" : "false") + "," +
             FormatIsoDate(record.date) + "," + CsvField(record.plan) + "," + std::to_string(record.calls) +
             "," + std::to_string(record.minutes) + ",\n";
    }
    bool allFinal = true;
    for (const UsageRecord& record : year.months) allFinal = allFinal && record.isFinal;
    out += "year," + std::to_string(year.year) + "," + (allFinal ? "true" : "false") + ",,," +
           std::to_string(year.calls) + "," + std::to_string(year.total) + "," + std::to_string(year.average) +
           "\n";
  }
  return out;
}

std::string FormatHistoryJson(const HistoryData& history) {
  std::string out = "{\"formatVersion\":" + std::to_string(kJsonFormatVersion) + ",\"view\":\"history\",\"years\":[";
  for (std::size_t y = 0; y < history.years.size(); ++y) {
    const HistoryYear& year = history.years[y];
    if (y > 0) out += ",";
    out += "{\"year\":" + std::to_string(year.year) + ",\"total\":" + std::to_string(year.total) +
           ",\"average\":" + std::to_string(year.average) + ",\"calls\":" + std::to_string(year.calls) +
           ",\"months\":[";
    for (std::size_t m = 0; m < year.months.size(); ++m) {
      const UsageRecord& record = year.months[m];
      if (m > 0) out += ",";
      out += "{\"month\":\"" + MonthText(record) + "\"," + JsonRecordFields(record) + "}";
    }
    out += "]}";
  }
  return out + "]}\n";
}

}  // namespace kovarine::report
