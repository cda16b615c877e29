// The command line of kovarine-report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/date.h"
#include "graph/axis_mins.h"

namespace kovarine::report {

enum class ViewKind { Month, Year };
enum class OutputFormat { Text, Csv, Json };

// The picture of the meter's view panel instead of the printed records.
struct PngOptions {
  std::string path;            // UTF-8 path of the PNG file to write
  std::int32_t GrafType = 0;   // 0 flat, 1 3-D
  std::int32_t PosMode = 0;    // 1: the monthly graph marks every data point
  int width = 338;             // the meter's client area, design pixels (its default size)
  int height = 112;
  double scale = 1.0;          // display pixels per design pixel: 1, 1.25, 1.5 or 2
};

// The largest picture there may be, display pixels on each side.
inline constexpr int kLargestPngSide = 4096;

struct ReportOptions {
  std::string billingPath;
  ViewKind view = ViewKind::Month;
  std::optional<Date> period;  // first day of the month or year; nothing: the current month
  OutputFormat format = OutputFormat::Text;
  AxisSettings axis;           // auto, 180 minutes, fall-back on
  std::optional<PngOptions> png;  // --png: write the view panel's picture and print nothing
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
