// The command line of kovarine-report.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date.h"
#include "graph/axis_mins.h"

namespace kovarine::report {

enum class ViewKind { Month, Year };
enum class OutputFormat { Text, Csv, Json };

struct ReportOptions {
  std::string billingPath;
  ViewKind view = ViewKind::Month;
  std::optional<Date> period;  // first day of the month or year; nothing: the current month
  OutputFormat format = OutputFormat::Text;
  AxisSettings axis;           // auto, 180 minutes, fall-back on
};

struct ParsedOptions {
  std::optional<ReportOptions> options;  // nothing when the arguments were bad
  std::string error;                     // what was wrong with them
};

// Reads the arguments after the program's name.
ParsedOptions ParseReportOptions(const std::vector<std::string>& args);

// The usage text, ending with a line break.
std::string ReportUsage();

}  // namespace kovarine::report
