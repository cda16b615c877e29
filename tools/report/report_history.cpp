#include "tools/report/report_history.h"

#include <cstdio>

#include "base/date.h"
#include "base/minutes_text.h"
#include "billing/loaders.h"
#include "graph/figures.h"
#include "tools/report/report_output.h"

namespace kovarine::report {
namespace {

// The years a report block can name: two-digit years read as 1930 to 2029.
constexpr int kFirstYear = 1930;
constexpr int kLastYear = 2029;

// Gives nothing for a year without records, so that the callers can tell it from a year whose
// totals are zero.
std::optional<YearlyGraphFigures> YearlyGraph(const SearchText& text, int year) {
  RecordTable table;
  LoadYear(text, Date{year, 1, 1}, table);
  if (table.DatCount == 0) return std::nullopt;
  const YearFigures figures = ComputeYearFigures(ValidRecords(table));
  YearlyGraphFigures graph;
  graph.total = figures.totalMinutes;
  graph.average = figures.averageMinutes;
  for (const UsageRecord& record : ValidRecords(table)) {
    graph.calls += record.calls;
    // One running month is enough to turn allFinal false for the year.
    graph.allFinal = graph.allFinal && record.isFinal;
  }
  return graph;
}

}  // namespace

std::optional<HistoryData> LoadHistory(std::string_view path, LogReader& reader) {
  const auto log = reader.GetLogText(path);
  if (log.status != kDone) return std::nullopt;
  const SearchText text = log.text->View();
  HistoryData history;
  // A hundred years with twelve month loads and one year load each make 1300 loader calls, all on
  // the same text.
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    HistoryYear entry;
    entry.year = year;
    for (int month = 1; month <= 12; ++month) {
      RecordTable table;
      LoadMonth(text, Date{year, month, 1}, table);
      // Only the last record is kept: a month view with three records contributes the third.
      if (table.DatCount > 0) entry.months.push_back(ValidRecords(table).back());
    }
    entry.graph = YearlyGraph(text, year);
    if (!entry.months.empty() || entry.graph) history.years.push_back(std::move(entry));
  }
  return history;
}

std::string FormatHistoryText(const HistoryData& history) {
  std::string out = " 利用履歴  (途中: 月の途中までの累計)\n";
  if (history.years.empty()) return out + " 表示情報はありません\n";
  for (const HistoryYear& year : history.years) {
    out += "\n 年月     日付        区分  回数      分  制度\n";
    for (const UsageRecord& record : year.months) out += TextRecordLine(" " + FormatIsoMonth(record.date) + "  ", record);
    // The months are already printed at this point, so only the totals line is replaced.
    if (!year.graph) {
      out += " " + std::to_string(year.year) + "年  年間ｸﾞﾗﾌの表示情報はありません\n";
      continue;
    }
    char line[64];
    std::snprintf(line, sizeof line, " %04d年  回数：%lld  合計：", year.year, static_cast<long long>(year.graph->calls));
    out += line + HoursAndMinutes(year.graph->total) + "  平均：" + HoursAndMinutes(year.graph->average) + "\n";
  }
  return out;
}

std::string FormatHistoryCsv(const HistoryData& history) {
  std::string out = "kind,period,final,date,plan,calls,minutes,totalMinutes,averageMinutes\n";
  for (const HistoryYear& year : history.years) {
    for (const UsageRecord& record : year.months) {
      // The two closing commas leave totalMinutes and averageMinutes empty, which keeps month rows
      // at the header's nine columns.
      out += "month," + FormatIsoMonth(record.date) + "," + CsvRecordFields(record) + ",,\n";
    }
    out += "year," + std::to_string(year.year) + ",";
    // A year row leaves date, plan and minutes empty. Without a graph, the six commas after the
    // period make seven empty fields, again nine columns in all.
    if (year.graph) {
      out += std::string(year.graph->allFinal ? "true" : "false") + ",,," + std::to_string(year.graph->calls) + ",," +
             std::to_string(year.graph->total) + "," + std::to_string(year.graph->average) + "\n";
    } else {
      out += ",,,,,,\n";
    }
  }
  return out;
}

std::string FormatHistoryJson(const HistoryData& history) {
  std::string out = JsonOpening("history") + ",\"years\":[";
  for (std::size_t y = 0; y < history.years.size(); ++y) {
    const HistoryYear& year = history.years[y];
    // A missing graph turns final, calls and both figures into null; the keys stay, so every year
    // object has the same shape.
    const auto& graph = year.graph;
    if (y > 0) out += ",";
    out += "{\"period\":\"" + std::to_string(year.year) + "\",\"final\":" +
           (graph ? (graph->allFinal ? "true" : "false") : "null") + ",\"calls\":" +
           JsonNumber(graph ? std::optional(graph->calls) : std::nullopt) + ",\"totalMinutes\":" +
           JsonNumber(graph ? std::optional(graph->total) : std::nullopt) + ",\"averageMinutes\":" +
           JsonNumber(graph ? std::optional(graph->average) : std::nullopt) + ",\"months\":[";
    for (std::size_t m = 0; m < year.months.size(); ++m) {
      const UsageRecord& record = year.months[m];
      if (m > 0) out += ",";
      out += "{\"period\":\"" + FormatIsoMonth(record.date) + "\"," + JsonRecordFields(record) + "}";
    }
    out += "]}";
  }
  return out + "]}\n";
}

}  // namespace kovarine::report
