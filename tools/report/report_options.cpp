#include "tools/report/report_options.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "base/text.h"

namespace kovarine::report {
namespace {

// "YYYY" or "YYYY-MM" with a four-digit year from 1 to 9999 and a month from 1 to 12.
std::optional<Date> ParsePeriod(const std::string& text, bool withMonth) {
  if (text.size() != (withMonth ? 7u : 4u)) return std::nullopt;
  if (withMonth && text[4] != '-') return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != 4 && (text[i] < '0' || text[i] > '9')) return std::nullopt;
  }
  const int year = std::stoi(text.substr(0, 4));
  const int month = withMonth ? std::stoi(text.substr(5, 2)) : 1;
  if (!IsValidDate(year, month, 1)) return std::nullopt;
  return Date{year, month, 1, 0, 0, 0};
}

// "WxH" with each side a whole number from 1 to kLargestPngSide, in plain digits.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto cross = text.find('x');
  if (cross == std::string::npos) return false;
  const std::string parts[] = {text.substr(0, cross), text.substr(cross + 1)};
  int* sides[] = {&width, &height};
  for (int i = 0; i < 2; ++i) {
    const std::string& part = parts[i];
    if (part.empty() || part.size() > 4) return false;
    for (const char c : part) {
      if (c < '0' || c > '9') return false;
    }
    const int side = std::stoi(part);
    if (side < 1 || side > kLargestPngSide) return false;
    *sides[i] = side;
  }
  return true;
}

// The scales a display has: 100, 125, 150 and 200 per cent.
std::optional<double> ParseScale(const std::string& text) {
  static constexpr std::pair<std::string_view, double> kScales[] = {{"1", 1.0}, {"1.25", 1.25}, {"1.5", 1.5}, {"2", 2.0}};
  for (const auto& [name, scale] : kScales) {
    if (text == name) return scale;
  }
  return std::nullopt;
}

}  // namespace

std::string ReportUsage() {
  return "usage: kovarine-report BILLING_FILE [--year YYYY | --month YYYY-MM]\n"
         "                      [--format text|csv|json] [--axis auto|plan|fixed]\n"
         "                      [--axis-mins N] [--axis-over on|off]\n"
         "                      [--png FILE [--style flat|3d] [--marks] [--size WxH]\n"
         "                                  [--scale 1|1.25|1.5|2]]\n";
}

ParsedOptions ParseReportOptions(const std::vector<std::string>& args) {
  ReportOptions options;
  bool havePath = false;
  bool havePeriod = false;
  bool haveFormat = false;
  bool wantsPng = false;  // --style, --marks, --size or --scale was given
  std::optional<std::string> pngPath;
  PngOptions png;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) {
      if (havePath) return {std::nullopt, "more than one billing file: " + arg};
      options.billingPath = arg;
      havePath = true;
      continue;
    }
    if (arg == "--marks") {
      png.PosMode = 1;
      wantsPng = true;
      continue;
    }
    static constexpr std::string_view kKnown[] = {"--year", "--month", "--format", "--axis", "--axis-mins",
                                                  "--axis-over", "--png", "--style", "--size", "--scale"};
    if (std::find(std::begin(kKnown), std::end(kKnown), arg) == std::end(kKnown)) {
      return {std::nullopt, "unknown option: " + arg};
    }
    if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
    const std::string& value = args[++i];
    if (arg == "--year" || arg == "--month") {
      if (havePeriod) return {std::nullopt, "give --year or --month once"};
      const bool month = arg == "--month";
      options.period = ParsePeriod(value, month);
      if (!options.period) return {std::nullopt, "bad period for " + arg + ": " + value};
      options.view = month ? ViewKind::Month : ViewKind::Year;
      havePeriod = true;
    } else if (arg == "--format") {
      if (value == "text") options.format = OutputFormat::Text;
      else if (value == "csv") options.format = OutputFormat::Csv;
      else if (value == "json") options.format = OutputFormat::Json;
      else return {std::nullopt, "bad format: " + value};
      haveFormat = true;
    } else if (arg == "--axis") {
      if (value == "auto") options.axis.AxisMode = 0;
      else if (value == "plan") options.axis.AxisMode = 1;
      else if (value == "fixed") options.axis.AxisMode = 2;
      else return {std::nullopt, "bad axis mode: " + value};
    } else if (arg == "--axis-mins") {
      const auto minutes = ParseInt32(value);
      if (!minutes || value.find(' ') != std::string::npos) return {std::nullopt, "bad minutes: " + value};
      options.axis.AxisMins = *minutes;
    } else if (arg == "--axis-over") {
      if (value == "on") options.axis.AxisOver = true;
      else if (value == "off") options.axis.AxisOver = false;
      else return {std::nullopt, "bad --axis-over value: " + value};
    } else if (arg == "--png") {
      if (value.empty()) return {std::nullopt, "--png needs a file name"};
      if (pngPath) return {std::nullopt, "give --png once"};
      pngPath = value;
    } else if (arg == "--style") {
      if (value == "flat") png.GrafType = 0;
      else if (value == "3d") png.GrafType = 1;
      else return {std::nullopt, "bad style: " + value};
      wantsPng = true;
    } else if (arg == "--size") {
      if (!ParseSize(value, png.width, png.height)) return {std::nullopt, "bad size: " + value};
      wantsPng = true;
    } else if (arg == "--scale") {
      const auto scale = ParseScale(value);
      if (!scale) return {std::nullopt, "bad scale (1, 1.25, 1.5 or 2): " + value};
      png.scale = *scale;
      wantsPng = true;
    }
  }
  if (!havePath) return {std::nullopt, "no billing file given"};
  if (pngPath) {
    if (haveFormat) return {std::nullopt, "--png and --format exclude each other"};
    if (std::max(png.width, png.height) * png.scale > kLargestPngSide) {
      return {std::nullopt, "the picture would be more than " + std::to_string(kLargestPngSide) + " pixels on a side"};
    }
    png.path = *pngPath;
    options.png = png;
  } else if (wantsPng) {
    return {std::nullopt, "--style, --marks, --size and --scale need --png"};
  }
  return {options, {}};
}

}  // namespace kovarine::report
