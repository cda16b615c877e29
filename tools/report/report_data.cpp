#include "tools/report/report_data.h"

#include "billing/loaders.h"
#include "graph/figures.h"
#include "platform/file_system.h"

#include <filesystem>
#include <system_error>

namespace kovarine::report {

std::string BillingFileProblem(std::string_view path) {
  std::error_code error;
  const auto status = std::filesystem::status(platform::ToFsPath(path), error);
  const std::string name(path);
  // Tested before the error code, which may also be set for a missing file.
  if (status.type() == std::filesystem::file_type::not_found) return name + ": no such file";
  if (error) return {};
  if (status.type() == std::filesystem::file_type::directory) return name + ": is a directory";
  if (status.type() != std::filesystem::file_type::regular) return name + ": is not an ordinary file";
  return {};
}

bool HoldsReportBlocks(const LogReader& reader) {
  return reader.cache().text->HoldsOpening();
}

std::optional<ReportData> LoadReport(const ReportOptions& options, const Date& today, LogReader& reader) {
  ReportData data;
  data.view = options.view;
  data.period = options.period.value_or(FirstOfMonth(today));
  // The default period starts at today's month: in July 2000 it is 2000-07-01, and a year view
  // needs 2000-01-01.
  if (options.view == ViewKind::Year) data.period.month = 1;

  RecordTable table;
  const Status status = options.view == ViewKind::Month
                            ? GetMonthDat(data.period, options.billingPath, reader, table)
                            : GetYearDat(data.period, options.billingPath, reader, table);
  if (status != kDone) return std::nullopt;

  data.resultFlg = table.ResultFlg;
  const std::span<const UsageRecord> loaded = ValidRecords(table);
  // Copied because the span owns no records and table ends with this function.
  data.records.assign(loaded.begin(), loaded.end());
  // Leaves before back(), which needs at least one record.
  if (data.records.empty()) return data;

  // The last record's plan stands for the whole view in the axis calculation.
  const std::string& plan = data.records.back().plan;
  if (options.view == ViewKind::Month) {
    const auto figures = ComputeMonthFigures(data.records, table.ResultFlg,
                                             MonthDays(data.period.year, data.period.month));
    data.usage = figures.usage;
    data.projection = figures.projection;
    data.axisMax = GetAxisMins(figures.basis, plan, options.axis);
    data.planUsage = MeasurePlanUsage(data.records, table.ResultFlg, MonthDays(data.period.year, data.period.month));
  } else {
    const auto figures = ComputeYearFigures(data.records);
    data.total = figures.totalMinutes;
    data.average = figures.averageMinutes;
    data.axisMax = GetAxisMins(figures.largest, plan, options.axis);
  }
  return data;
}

}  // namespace kovarine::report
