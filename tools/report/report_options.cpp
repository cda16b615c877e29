#include "tools/report/report_options.h"

#include <algorithm>
#include <iterator>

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

}  // namespace

std::string ReportUsage() {
  return "usage: kovarine-report BILLING_FILE [--year YYYY | --month YYYY-MM]\n"
         "                      [--format text|csv|json] [--axis auto|plan|fixed]\n"
         "                      [--axis-mins N] [--axis-over on|off]\n";
}

ParsedOptions ParseReportOptions(const std::vector<std::string>& args) {
  ReportOptions options;
  bool havePath = false;
  bool havePeriod = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) {
      if (havePath) return {std::nullopt, "more than one billing file: " + arg};
      options.billingPath = arg;
      havePath = true;
      continue;
    }
    static constexpr std::string_view kKnown[] = {"--year", "--month", "--format", "--axis",
                                                  "--axis-mins", "--axis-over"};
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
    }
  }
  if (!havePath) return {std::nullopt, "no billing file given"};
  return {options, {}};
}

}  // namespace kovarine::report
