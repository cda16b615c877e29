#include "tools/sample/command_line.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "base/version.h"

namespace kovarine::sample {
namespace {

constexpr std::string_view kUsage =
    "usage: kovarine-sample [options] [--] OUTPUT\n"
    "Writes a sample billing information file (cp932 report blocks, oldest first).\n"
    "  --from YYYY-MM-DD       first report day (default: a year before --to)\n"
    "  --to YYYY-MM-DD         last report day (default: today)\n"
    "  --years N               first report day N years before --to\n"
    "  --every N               one report every N days (default 1)\n"
    "  --days D,D,...          reports only on these days of each month\n"
    "  --per-day K             K reports on each report day (default 1)\n"
    "  --seed N                seed of the usage (default 1)\n"
    "  --plan YYYY-MM=TEXT     plan of one month (UTF-8; repeatable)\n"
    "  --default-plan TEXT     plan of the other months (default 10時間コース)\n"
    "  --no-usage YYYY-MM      a month without usage (repeatable)\n"
    "  --split BYTES           cut the file into pieces of at most BYTES bytes,\n"
    "                          written to OUTPUT and its continuation files (.g00, .g01, ...)\n"
    "  --no-titles             no title line before each block\n"
    "  --append                add to files that hold the start of their bytes, in place\n"
    "  --replace               write changed files under a temporary name, then rename\n"
    "                          them over the old ones\n"
    "  -h, --help              show this text\n"
    "  --version               show the version\n"
    "An option's value may follow '=' (--seed=3).\n";

// Reads exactly `digits` ASCII digits.
std::optional<int> FixedDigits(std::string_view text, std::size_t digits) {
  if (text.size() != digits) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<Date> ParseIsoDay(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = FixedDigits(text.substr(0, 4), 4);
  const auto month = FixedDigits(text.substr(5, 2), 2);
  const auto day = FixedDigits(text.substr(8, 2), 2);
  if (!year || !month || !day || !IsValidDate(*year, *month, *day)) return std::nullopt;
  return Date{*year, *month, *day, 0, 0, 0};
}

std::optional<YearMonth> ParseYearMonth(std::string_view text) {
  if (text.size() != 7 || text[4] != '-') return std::nullopt;
  const auto year = FixedDigits(text.substr(0, 4), 4);
  const auto month = FixedDigits(text.substr(5, 2), 2);
  if (!year || !month || *month < 1 || *month > 12) return std::nullopt;
  return YearMonth{*year, *month};
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, Number lowest) {
  Number value{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || failure != std::errc{} || end != text.data() + text.size() || value < lowest) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::vector<int>> ParseDayList(std::string_view text) {
  std::vector<int> days;
  while (true) {
    const std::size_t comma = text.find(',');
    const auto day = ParseNumber<int>(text.substr(0, comma), 1);
    if (!day || *day > 31) return std::nullopt;
    days.push_back(*day);
    if (comma == std::string_view::npos) return days;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

std::string_view SampleUsage() { return kUsage; }

std::string SampleVersion() { return "kovarine-sample " + std::string(kVersion) + "\n"; }

std::optional<SampleCommand> ParseSampleCommand(std::span<const std::string_view> args, const Date& today,
                                                std::string& error) {
  SampleCommand command;
  std::optional<Date> from, to;
  std::optional<int> years;
  bool everyGiven = false;
  std::optional<std::string> outputPath;
  bool onlyPaths = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    if (!onlyPaths && name == "--") {
      onlyPaths = true;
      continue;
    }
    if (onlyPaths) {
      if (outputPath) {
        error = "only one output file can be given";
        return std::nullopt;
      }
      if (name.empty()) {
        error = "the output path is empty";
        return std::nullopt;
      }
      outputPath = std::string(name);
      continue;
    }
    std::optional<std::string_view> inlineValue;
    if (name.starts_with("--")) {
      if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
        inlineValue = name.substr(equals + 1);
        name = name.substr(0, equals);
      }
    }
    // The option's value: after "=" or the next argument.
    auto value = [&]() -> std::optional<std::string_view> {
      if (inlineValue) return inlineValue;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    auto bad = [&](std::string_view what) {
      error = std::string(what);
      return std::nullopt;
    };

    if (name == "--help" || name == "-h") {
      command.showHelp = true;
      return command;
    }
    if (name == "--version") {
      command.showVersion = true;
      return command;
    }
    if (name == "--no-titles") {
      if (inlineValue) return bad("--no-titles takes no value");
      command.options.titleLines = false;
    } else if (name == "--append" || name == "--replace") {
      if (inlineValue) return bad(std::string(name) + " takes no value");
      const WriteMode mode = name == "--append" ? WriteMode::Append : WriteMode::Replace;
      if (command.mode != WriteMode::Overwrite && command.mode != mode) return bad("give either --append or --replace");
      command.mode = mode;
    } else if (name == "--from" || name == "--to") {
      const auto text = value();
      const auto day = text ? ParseIsoDay(*text) : std::nullopt;
      if (!day) return bad(std::string(name) + " needs a calendar day YYYY-MM-DD");
      (name == "--from" ? from : to) = day;
    } else if (name == "--years") {
      const auto text = value();
      years = text ? ParseNumber<int>(*text, 0) : std::nullopt;
      if (!years) return bad("--years needs a whole number of years, 0 or more");
    } else if (name == "--every") {
      const auto text = value();
      const auto every = text ? ParseNumber<int>(*text, 1) : std::nullopt;
      if (!every) return bad("--every needs a number of days, 1 or more");
      command.options.everyDays = *every;
      everyGiven = true;
    } else if (name == "--days") {
      const auto text = value();
      const auto days = text ? ParseDayList(*text) : std::nullopt;
      if (!days) return bad("--days needs days of the month 1 to 31, separated by commas");
      command.options.reportDays = *days;
    } else if (name == "--per-day") {
      const auto text = value();
      const auto perDay = text ? ParseNumber<int>(*text, 1) : std::nullopt;
      if (!perDay) return bad("--per-day needs a number of reports, 1 or more");
      command.options.reportsPerDay = *perDay;
    } else if (name == "--seed") {
      const auto text = value();
      const auto seed = text ? ParseNumber<std::uint64_t>(*text, 0) : std::nullopt;
      if (!seed) return bad("--seed needs a whole number 0 to 18446744073709551615");
      command.options.seed = *seed;
    } else if (name == "--plan") {
      const auto text = value();
      const std::size_t equals = text ? text->find('=') : std::string_view::npos;
      const auto month = equals != std::string_view::npos ? ParseYearMonth(text->substr(0, equals)) : std::nullopt;
      if (!month) return bad("--plan needs YYYY-MM=TEXT");
      command.options.plans[*month] = std::string(text->substr(equals + 1));
    } else if (name == "--default-plan") {
      const auto text = value();
      if (!text) return bad("--default-plan needs a plan text");
      command.options.defaultPlan = std::string(*text);
    } else if (name == "--no-usage") {
      const auto text = value();
      const auto month = text ? ParseYearMonth(*text) : std::nullopt;
      if (!month) return bad("--no-usage needs a month YYYY-MM");
      command.options.monthsWithoutUsage.insert(*month);
    } else if (name == "--split") {
      const auto text = value();
      const auto bytes = text ? ParseNumber<std::size_t>(*text, 1) : std::nullopt;
      if (!bytes) return bad("--split needs a number of bytes, 1 or more");
      command.splitBytes = bytes;
    } else if (name.starts_with("-") && name.size() > 1) {
      return bad("unknown option " + std::string(name));
    } else if (outputPath) {
      return bad("only one output file can be given");
    } else if (name.empty()) {
      return bad("the output path is empty");
    } else {
      outputPath = std::string(name);
    }
  }

  if (!outputPath) {
    error = "no output file given";
    return std::nullopt;
  }
  if (from && years) {
    error = "give either --from or --years";
    return std::nullopt;
  }
  if (everyGiven && !command.options.reportDays.empty()) {
    error = "give either --every or --days";
    return std::nullopt;
  }
  command.outputPath = *outputPath;
  command.options.to = to.value_or(Date{today.year, today.month, today.day, 0, 0, 0});
  command.options.from = from.value_or(AddYears(command.options.to, -years.value_or(1)));
  if (const std::string fault = CheckSampleOptions(command.options); !fault.empty()) {
    error = fault;
    return std::nullopt;
  }
  return command;
}

}  // namespace kovarine::sample
