// The whole usage history of a billing information file: every month the yearly graph of its
// year shows, with its final or running totals, and each year's total and average as the
// yearly graph prints them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "billing/log_reader.h"
#include "billing/usage_record.h"

namespace kovarine::report {

struct HistoryYear {
  int year = 0;
  std::vector<UsageRecord> months;  // the year's records as the year loader gives them
  std::int64_t total = 0;           // minutes, the yearly graph's 合計
  std::int64_t average = 0;         // minutes, the yearly graph's 平均
  std::int64_t calls = 0;           // connections of all the months
};

struct HistoryData {
  std::vector<HistoryYear> years;  // oldest first, only years with records
};

// Every year the report's two-digit years can name (1930 to 2029) loaded with the year loader
// from one read of the file. Nothing when the file could not be read (the reader has shown its
// message); no years when it holds no records.
std::optional<HistoryData> LoadHistory(std::string_view path, LogReader& reader);

std::string FormatHistoryText(const HistoryData& history);
std::string FormatHistoryCsv(const HistoryData& history);
std::string FormatHistoryJson(const HistoryData& history);

}  // namespace kovarine::report
