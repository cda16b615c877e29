// The records and figures of one year or month view, loaded as the meter loads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "billing/log_reader.h"
#include "billing/usage_record.h"
#include "usage/plan_usage.h"
#include "tools/report/report_options.h"

namespace kovarine::report {

struct ReportData {
  ViewKind view = ViewKind::Month;
  Date period;                               // first day of the month or of the year
  bool resultFlg = false;                    // month views: the month's totals are final
  std::vector<UsageRecord> records;
  // Summary figures, nothing without records. Month: usage and projection (while the month
  // runs); year: total and average. axisMax is the graph's time-axis maximum F.
  std::optional<std::int64_t> usage, projection, total, average, axisMax;
  // Month views: the month against its plan's hours; nothing without records or when the
  // newest record's plan names no hours.
  std::optional<PlanUsage> planUsage;
};

// What keeps the report from reading the billing file at path, for a message: "PATH: no such
// file", "PATH: is a directory", "PATH: is not an ordinary file"; empty when an ordinary file is
// there (or the question itself fails, which the reader then reports).
std::string BillingFileProblem(std::string_view path);

// Whether the text the reader read last holds a report block's header anywhere: false for an
// empty file or one that is no billing information file at all.
bool HoldsReportBlocks(const LogReader& reader);

// Loads the view of options.period (the month of `today` when none) through reader. Nothing when
// the billing file could not be read; the reader has shown its message.
std::optional<ReportData> LoadReport(const ReportOptions& options, const Date& today, LogReader& reader);

}  // namespace kovarine::report
