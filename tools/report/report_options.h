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
// The bytes of the text and CSV forms in a file or a pipe: by default the system's
// (tools::ConsoleCodePageBytes: the console's code page on Windows, UTF-8 elsewhere), or UTF-8,
// UTF-8 after a byte-order mark (which a Japanese spreadsheet needs to read UTF-8 CSV), or cp932.
// JSON is always plain UTF-8.
enum class OutputEncoding { System, Utf8, Utf8Bom, Cp932 };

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
  bool history = false;        // --history: every month of the file and the yearly totals
  OutputFormat format = OutputFormat::Text;
  OutputEncoding encoding = OutputEncoding::System;  // --encoding not given
  AxisSettings axis;           // auto, 180 minutes, fall-back on
  std::optional<PngOptions> png;  // --png: write the view panel's picture and print nothing
  // --alert PERCENT: instead of the report, whether the month's usage (with --projection its
  // projection) has reached PERCENT (1 to 1000) per cent of its plan's hours.
  std::optional<int> alertPercent;
  bool alertProjection = false;
};

// What the command line asks for: a report, or the usage or version text alone.
enum class ReportAction { Run, Help, Version };

struct ParsedOptions {
  ReportAction action = ReportAction::Run;
  std::optional<ReportOptions> options;  // Run: nothing when the arguments were bad
  std::string error;                     // what was wrong with them
};

// Reads the arguments after the program's name as every tool does (tools/options/tool_options.h):
// an option's value is the next argument or follows "=" ("--format=csv"); after "--" every
// argument is a file name; "-h" or "--help" asks for the usage and "--version" for the version,
// whatever else is given.
ParsedOptions ParseReportOptions(const std::vector<std::string>& args);

// The usage text: the synopsis and one line per option, ending with a line break.
std::string ReportUsage();

// The version line, "kovarine-report VERSION", ending with a line break.
std::string ReportVersion();

}  // namespace kovarine::report
