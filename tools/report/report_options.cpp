#include "tools/report/report_options.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "base/text.h"
#include "base/version.h"
#include "tools/options/tool_options.h"

namespace kovarine::report {
namespace {

// "YYYY" or "YYYY-MM" with a four-digit year from 1 to 9999 and a month from 1 to 12.
std::optional<Date> ParsePeriod(const std::string& text, bool withMonth) {
  // The exact length comes first: it keeps text[4] and both substr calls within the text.
  if (text.size() != (withMonth ? 7u : 4u)) return std::nullopt;
  if (withMonth && text[4] != '-') return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Index 4 is the hyphen of "2000-04". A year alone has indexes 0 to 3, so all its characters
    // are checked. With digits only, stoi below cannot throw.
    if (i != 4 && (text[i] < '0' || text[i] > '9')) return std::nullopt;
  }
  const int year = std::stoi(text.substr(0, 4));
  const int month = withMonth ? std::stoi(text.substr(5, 2)) : 1;
  // Digits alone would let "2000-13" through; the date check turns it down.
  if (!IsValidDate(year, month, 1)) return std::nullopt;
  return Date{year, month, 1, 0, 0, 0};
}

// "WxH" with each side a whole number from 1 to kLargestPngSide, in plain digits.
bool ParseSize(const std::string& text, int& width, int& height) {
  // Splits at the first x. In "338x112x2" the second part is "112x2", which then fails the digit
  // test.
  const auto cross = text.find('x');
  if (cross == std::string::npos) return false;
  const std::string parts[] = {text.substr(0, cross), text.substr(cross + 1)};
  int* sides[] = {&width, &height};
  for (int i = 0; i < 2; ++i) {
    const std::string& part = parts[i];
    // Four digits are enough for 4096 and keep stoi far from overflow. Leading zeros count too:
    // "0338" passes, "00338" does not.
    if (part.empty() || part.size() > 4) return false;
    for (const char c : part) {
      if (c < '0' || c > '9') return false;
    }
    const int side = std::stoi(part);
    // The width is stored before the height is examined, so a failed call may have changed it.
    // Apply then returns an error and the parse ends, leaving the state unused.
    if (side < 1 || side > kLargestPngSide) return false;
    *sides[i] = side;
  }
  return true;
}

// The scales a display has: 100, 125, 150 and 200 per cent.
std::optional<double> ParseScale(const std::string& text) {
  // Compared as text, so only these spellings count: "1.50" or "2.0" is refused.
  static constexpr std::pair<std::string_view, double> kScales[] = {{"1", 1.0}, {"1.25", 1.25}, {"1.5", 1.5}, {"2", 2.0}};
  for (const auto& [name, scale] : kScales) {
    if (text == name) return scale;
  }
  return std::nullopt;
}

// The options, with whether each takes a value. A new option is one row here and one branch
// of Apply.
constexpr tools::KnownOption kOptions[] = {
    {"--year", true},      {"--month", true}, {"--history", false}, {"--format", true},
    {"--encoding", true},  {"--axis", true},  {"--axis-mins", true}, {"--axis-over", true},
    {"--png", true},       {"--style", true}, {"--marks", false},   {"--size", true},
    {"--scale", true},     {"--alert", true}, {"--projection", false},
};

// What the options gave so far, checked together at the end.
struct ParseState {
  ReportOptions options;
  // These flags record that an option was given, which the values cannot show: "--format text"
  // leaves the default in place, yet must still clash with --png.
  bool havePath = false;
  bool havePeriod = false;
  bool haveFormat = false;
  bool haveEncoding = false;
  bool wantsPng = false;  // --style, --marks, --size or --scale was given
  // Kept apart from png because --style or --size may come before --png. Finish joins the two.
  std::optional<std::string> pngPath;
  PngOptions png;
};

// Applies one option; the error text, empty when the value was good.
std::string Apply(ParseState& state, std::string_view name, const std::string& value) {
  ReportOptions& options = state.options;
  const std::string option(name);
  if (name == "--year" || name == "--month") {
    // One flag serves both options, so the view and the period come from the same one, and --year
    // after --month is refused.
    if (state.havePeriod) return "give --year or --month once";
    const bool month = name == "--month";
    options.period = ParsePeriod(value, month);
    if (!options.period) return "bad period for " + option + ": " + value;
    options.view = month ? ViewKind::Month : ViewKind::Year;
    state.havePeriod = true;
  } else if (name == "--history") {
    options.history = true;
  } else if (name == "--format") {
    // A repeated --format is accepted and the later value replaces the earlier one, unlike the
    // period and --png, which refuse a second use.
    if (value == "text") options.format = OutputFormat::Text;
    else if (value == "csv") options.format = OutputFormat::Csv;
    else if (value == "json") options.format = OutputFormat::Json;
    else return "bad format: " + value;
    state.haveFormat = true;
  } else if (name == "--encoding") {
    if (value == "utf-8") options.encoding = OutputEncoding::Utf8;
    else if (value == "utf-8-bom") options.encoding = OutputEncoding::Utf8Bom;
    else if (value == "cp932") options.encoding = OutputEncoding::Cp932;
    else return "bad encoding: " + value;
    state.haveEncoding = true;
  } else if (name == "--axis") {
    if (value == "auto") options.axis.AxisMode = 0;
    else if (value == "plan") options.axis.AxisMode = 1;
    else if (value == "fixed") options.axis.AxisMode = 2;
    else return "bad axis mode: " + value;
  } else if (name == "--axis-mins") {
    const auto minutes = ParseInt32(value);
    // A value with a space in it is refused whatever ParseInt32 makes of it.
    if (!minutes || value.find(' ') != std::string::npos) return "bad minutes: " + value;
    options.axis.AxisMins = *minutes;
  } else if (name == "--axis-over") {
    if (value == "on") options.axis.AxisOver = true;
    else if (value == "off") options.axis.AxisOver = false;
    else return "bad --axis-over value: " + value;
  } else if (name == "--png") {
    if (value.empty()) return "--png needs a file name";
    if (state.pngPath) return "give --png once";
    state.pngPath = value;
  } else if (name == "--style") {
    if (value == "flat") state.png.GrafType = 0;
    else if (value == "3d") state.png.GrafType = 1;
    else return "bad style: " + value;
    state.wantsPng = true;
  } else if (name == "--marks") {
    state.png.PosMode = 1;
    state.wantsPng = true;
  } else if (name == "--size") {
    if (!ParseSize(value, state.png.width, state.png.height)) return "bad size: " + value;
    state.wantsPng = true;
  } else if (name == "--scale") {
    const auto scale = ParseScale(value);
    if (!scale) return "bad scale (1, 1.25, 1.5 or 2): " + value;
    state.png.scale = *scale;
    state.wantsPng = true;
  } else if (name == "--alert") {
    const auto percent = ParseInt32(value);
    // The empty result is tested first, since the range tests read through it. 1 and 1000 pass; 0
    // and 1001 do not.
    if (!percent || *percent < 1 || *percent > 1000 || value.find(' ') != std::string::npos) {
      return "bad per cent for --alert (1 to 1000): " + value;
    }
    options.alertPercent = *percent;
  } else if (name == "--projection") {
    options.alertProjection = true;
  }
  return {};
}

// The checks between options; the error text, empty when they fit together.
std::string Finish(ParseState& state) {
  ReportOptions& options = state.options;
  if (!state.havePath) return "no billing file given";
  if (options.history && state.havePeriod) return "--history covers every month: give no --year or --month";
  if (state.pngPath) {
    if (state.haveFormat) return "--png and --format exclude each other";
    if (state.haveEncoding) return "--png and --encoding exclude each other";
    if (options.history) return "--png and --history exclude each other";
    if (std::max(state.png.width, state.png.height) * state.png.scale > kLargestPngSide) {
      return "the picture would be more than " + std::to_string(kLargestPngSide) + " pixels on a side";
    }
    state.png.path = *state.pngPath;
    options.png = state.png;
  } else if (state.wantsPng) {
    return "--style, --marks, --size and --scale need --png";
  }
  if (options.alertProjection && !options.alertPercent) return "--projection needs --alert";
  if (options.alertPercent) {
    if (options.view == ViewKind::Year || options.history) return "--alert answers for a month: give no --year or --history";
    if (state.pngPath) return "--alert and --png exclude each other";
    if (state.haveFormat) return "--alert prints one line: give no --format";
  }
  if (options.format == OutputFormat::Json && state.haveEncoding && options.encoding != OutputEncoding::Utf8) {
    return "JSON is always UTF-8: --encoding applies to text and csv";
  }
  return {};
}

}  // namespace

std::string ReportUsage() {
  return "usage: kovarine-report [options] [--] BILLING_FILE\n"
         "Prints the records of a month or a year of a billing information file as the meter\n"
         "loads them, with the figures its graphs print, or draws the meter's view as a PNG.\n"
         "  --month YYYY-MM            the month to report (default: the current month)\n"
         "  --year YYYY                the year to report, one record per month\n"
         "  --history                  every month of the file with the yearly totals\n"
         "  --format text|csv|json     output form (default text)\n"
         "  --encoding utf-8|utf-8-bom|cp932\n"
         "                             bytes of the text and csv forms in a file or a pipe\n"
         "                             (default: the console's code page on Windows, else utf-8)\n"
         "  --axis auto|plan|fixed     time-axis mode (default auto)\n"
         "  --axis-mins N              fixed time-axis maximum in minutes (default 180)\n"
         "  --axis-over on|off         fall back to auto when the data is larger (default on)\n"
         "  --png FILE                 write the picture of the meter's view panel instead\n"
         "  --style flat|3d            with --png: the graph style (default flat)\n"
         "  --marks                    with --png: mark every point of the monthly graph\n"
         "  --size WxH                 with --png: the client area in pixels (default 338x112)\n"
         "  --scale 1|1.25|1.5|2       with --png: the display's scale (default 1)\n"
         "  --alert PERCENT            instead: whether the month's usage has reached PERCENT\n"
         "                             (1-1000) of its plan's hours; one line and the status\n"
         "  --projection               with --alert: the month's projection instead of the usage\n"
         "  -h, --help                 show this text\n"
         "  --version                  show the version\n"
         "An option's value may follow '=' (--format=csv). Exit status: 0 done, 1 the file is\n"
         "missing or cannot be read or the picture not written, 2 bad arguments; with --alert\n"
         "0 not reached, 3 reached, 4 the month has no records or its plan no hours.\n";
}

std::string ReportVersion() { return "kovarine-report " + std::string(kVersion) + "\n"; }

ParsedOptions ParseReportOptions(const std::vector<std::string>& args) {
  // The views point into the strings of args, which outlast this call. What goes into the result
  // is copied to std::string first.
  const std::vector<std::string_view> views(args.begin(), args.end());
  const tools::ToolArguments read = tools::ReadToolArguments(views, kOptions);
  // Both requests are answered before read.error is looked at, so they win over an error reported
  // beside them.
  if (read.request == tools::ToolRequest::Help) return {ReportAction::Help, std::nullopt, {}};
  if (read.request == tools::ToolRequest::Version) return {ReportAction::Version, std::nullopt, {}};
  // A failure keeps the action Run and leaves options empty; callers have to test options before
  // using them.
  auto failed = [](std::string error) { return ParsedOptions{ReportAction::Run, std::nullopt, std::move(error)}; };
  if (!read.error.empty()) return failed(read.error);
  ParseState state;
  for (const tools::OptionUse& use : read.options) {
    if (std::string error = Apply(state, use.name, std::string(use.value)); !error.empty()) {
      return failed(std::move(error));
    }
  }
  // Tested after the options, so a bad option value is reported before a surplus file name. The
  // message names the second file.
  if (read.operands.size() > 1) return failed("more than one billing file: " + std::string(read.operands[1]));
  if (!read.operands.empty()) {
    state.options.billingPath = std::string(read.operands.front());
    state.havePath = true;
  }
  if (std::string error = Finish(state); !error.empty()) return failed(std::move(error));
  return {ReportAction::Run, state.options, {}};
}

}  // namespace kovarine::report
