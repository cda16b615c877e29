// The whole usage history of a billing information file: each month as the month view of that
// month shows it (its last record, final or running) and each year as the yearly graph of that
// year shows it (its total and average over the year loader's records).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "billing/log_reader.h"
#include "billing/usage_record.h"

namespace kovarine::report {

// What the yearly graph of one year prints, over the records the year loader gives it.
struct YearlyGraphFigures {
  std::int64_t total = 0;    // minutes, the graph's 合計
  std::int64_t average = 0;  // minutes, the graph's 平均
  std::int64_t calls = 0;    // connections of the graph's months
  bool allFinal = true;      // no month of the graph is a running total
};

struct HistoryYear {
  int year = 0;
  // The last record of each month view of the year that has records, oldest first: the final
  // totals dated the month's last day, or the running totals of the last report day.
  std::vector<UsageRecord> months;
  // Nothing when the yearly graph of the year shows no records although some of its month views
  // do (a stale block the year loader passes over).
  std::optional<YearlyGraphFigures> graph;
};

struct HistoryData {
  std::vector<HistoryYear> years;  // oldest first, only years with a month or a yearly record
};

// Every month and year the report's two-digit years can name (1930 to 2029), loaded with the
// month and year loaders from one read of the file. Nothing when the file could not be read (the
// reader has shown its message); no years when it holds no records.
std::optional<HistoryData> LoadHistory(std::string_view path, LogReader& reader);

std::string FormatHistoryText(const HistoryData& history);
std::string FormatHistoryCsv(const HistoryData& history);
std::string FormatHistoryJson(const HistoryData& history);

}  // namespace kovarine::report
