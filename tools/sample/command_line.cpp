/*
 * Turns the argument list into one checked SampleCommand or one error text. ReadToolArguments
 * first separates options from operands with the kOptions table; Apply then takes each option in
 * the order given, parses its value and stores it in the ParseState. What depends on several
 * options at once, such as exclusive pairs and the default period, is settled only after that
 * loop, so the order of options on the command line does not matter there. The small parsers
 * return nothing unless the whole text fits, and Apply words the message. The first fault ends the
 * parse.
 */
#include "tools/sample/command_line.h"

#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/version.h"
#include "tools/options/tool_options.h"

namespace kovarine::sample {
namespace {

// The defaults printed here are plain text. They repeat values set in SampleOptions and in
// ParseSampleCommand, so a changed default has to be changed here as well.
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
  // With the length fixed, and callers asking for at most four digits, the sum below cannot
  // overflow an int.
  if (text.size() != digits) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    // Signs and blanks fail too, so "-123" is not taken as a four-character year.
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<Date> ParseIsoDay(std::string_view text) {
  // The length is checked before any indexing or substr, so every position used below exists.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = FixedDigits(text.substr(0, 4), 4);
  const auto month = FixedDigits(text.substr(5, 2), 2);
  const auto day = FixedDigits(text.substr(8, 2), 2);
  // Digits in the right places are not enough: IsValidDate decides whether the three numbers form
  // a day.
  if (!year || !month || !day || !IsValidDate(*year, *month, *day)) return std::nullopt;
  return Date{*year, *month, *day, 0, 0, 0};
}

// Bounds the month but not the year. A plan or a month without usage outside the report period is
// therefore accepted; it has an effect only if some block shows that month.
std::optional<YearMonth> ParseYearMonth(std::string_view text) {
  if (text.size() != 7 || text[4] != '-') return std::nullopt;
  const auto year = FixedDigits(text.substr(0, 4), 4);
  const auto month = FixedDigits(text.substr(5, 2), 2);
  if (!year || !month || *month < 1 || *month > 12) return std::nullopt;
  return YearMonth{*year, *month};
}

// Accepts a number only when it fills the whole text and is at least `lowest`. std::from_chars
// takes no leading blank or "+", and no "-" for an unsigned type, and it reports a value too large
// for Number as a failure instead of wrapping.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, Number lowest) {
  Number value{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "12x" parses as 12 but stops before the "x".
  if (text.empty() || failure != std::errc{} || end != text.data() + text.size() || value < lowest) {
    return std::nullopt;
  }
  return value;
}

// Reads "1,15,31" item by item. Duplicates and any order are kept, which does no harm because
// ReportDates only searches the list. A successful result is never empty, and ParseSampleCommand
// relies on that to tell whether --days was given.
std::optional<std::vector<int>> ParseDayList(std::string_view text) {
  std::vector<int> days;
  while (true) {
    const std::size_t comma = text.find(',');
    // Without a further comma, `comma` is npos and substr takes all that is left. An empty item,
    // as in "1,,3" or after a trailing comma, fails in ParseNumber.
    const auto day = ParseNumber<int>(text.substr(0, comma), 1);
    if (!day || *day > 31) return std::nullopt;
    days.push_back(*day);
    if (comma == std::string_view::npos) return days;
    text.remove_prefix(comma + 1);
  }
}

// The options, with whether each takes a value. A new option is one row here and one branch
// of Apply.
constexpr tools::KnownOption kOptions[] = {
    {"--from", true},     {"--to", true},           {"--years", true},    {"--every", true},
    {"--days", true},     {"--per-day", true},      {"--seed", true},     {"--plan", true},
    {"--default-plan", true}, {"--no-usage", true}, {"--split", true},    {"--no-titles", false},
    {"--append", false},  {"--replace", false},
};

// What the options gave so far, checked together at the end.
struct ParseState {
  SampleCommand command;
  // Optional, so that an absent option can be told from a given one when the defaults are filled
  // in.
  std::optional<Date> from, to;
  // Kept as a count because the last day it is subtracted from may come later on the command line.
  std::optional<int> years;
  // SampleOptions::everyDays is 1 by default, so its value alone cannot show that "--every 1" was
  // given.
  bool everyGiven = false;
};

// Applies one option; the error text, empty when the value was good.
std::string Apply(ParseState& state, std::string_view name, std::string_view value) {
  SampleOptions& options = state.command.options;
  const std::string option(name);
  if (name == "--no-titles") {
    options.titleLines = false;
  } else if (name == "--append" || name == "--replace") {
    const WriteMode mode = name == "--append" ? WriteMode::Append : WriteMode::Replace;
    // Overwrite stands for "neither given yet". Repeating the same option passes; the second of
    // two different ones fails, whichever came first.
    if (state.command.mode != WriteMode::Overwrite && state.command.mode != mode) return "give either --append or --replace";
    state.command.mode = mode;
  } else if (name == "--from" || name == "--to") {
    const auto day = ParseIsoDay(value);
    if (!day) return option + " needs a calendar day YYYY-MM-DD";
    (name == "--from" ? state.from : state.to) = day;
  } else if (name == "--years") {
    // Zero is allowed and makes the first day equal to the last. An empty result stored here does
    // no harm, since the parse ends on the next line.
    state.years = ParseNumber<int>(value, 0);
    if (!state.years) return "--years needs a whole number of years, 0 or more";
  } else if (name == "--every") {
    const auto every = ParseNumber<int>(value, 1);
    if (!every) return "--every needs a number of days, 1 or more";
    options.everyDays = *every;
    state.everyGiven = true;
  } else if (name == "--days") {
    const auto days = ParseDayList(value);
    if (!days) return "--days needs days of the month 1 to 31, separated by commas";
    // A repeated --days replaces the earlier list and does not extend it.
    options.reportDays = *days;
  } else if (name == "--per-day") {
    const auto perDay = ParseNumber<int>(value, 1);
    if (!perDay) return "--per-day needs a number of reports, 1 or more";
    options.reportsPerDay = *perDay;
  } else if (name == "--seed") {
    const auto seed = ParseNumber<std::uint64_t>(value, 0);
    if (!seed) return "--seed needs a whole number 0 to 18446744073709551615";
    options.seed = *seed;
  } else if (name == "--plan") {
    // The first "=" ends the month, so the plan text may hold more of them: "2024-05=A=B" gives
    // the plan "A=B". Without any "=", the month stays empty and the function returns before
    // `equals + 1` is used.
    const std::size_t equals = value.find('=');
    const auto month = equals != std::string_view::npos ? ParseYearMonth(value.substr(0, equals)) : std::nullopt;
    if (!month) return "--plan needs YYYY-MM=TEXT";
    // A later --plan for the same month replaces the earlier text.
    options.plans[*month] = std::string(value.substr(equals + 1));
  } else if (name == "--default-plan") {
    options.defaultPlan = std::string(value);
  } else if (name == "--no-usage") {
    const auto month = ParseYearMonth(value);
    if (!month) return "--no-usage needs a month YYYY-MM";
    options.monthsWithoutUsage.insert(*month);
  } else if (name == "--split") {
    const auto bytes = ParseNumber<std::size_t>(value, 1);
    if (!bytes) return "--split needs a number of bytes, 1 or more";
    state.command.splitBytes = bytes;
  }
  // A name without a branch above also ends here and counts as good, so a row in kOptions without
  // its branch would be accepted and do nothing.
  return {};
}

}  // namespace

std::string_view SampleUsage() { return kUsage; }

std::string SampleVersion() { return "kovarine-sample " + std::string(kVersion) + "\n"; }

std::optional<SampleCommand> ParseSampleCommand(std::span<const std::string_view> args, const Date& today,
                                                std::string& error) {
  const tools::ToolArguments read = tools::ReadToolArguments(args, kOptions);
  ParseState state;
  SampleCommand& command = state.command;
  // Comes before the error check, so a request for help or the version succeeds even beside faulty
  // arguments. The output path is still empty then, so callers must look at the two flags before
  // they write anything.
  if (read.request != tools::ToolRequest::Run) {
    command.showHelp = read.request == tools::ToolRequest::Help;
    command.showVersion = read.request == tools::ToolRequest::Version;
    return command;
  }
  // Sets the caller's error and yields the empty result in one step, so that no failing path
  // returns without a text.
  auto bad = [&](std::string what) {
    error = std::move(what);
    return std::nullopt;
  };
  if (!read.error.empty()) return bad(read.error);
  for (const tools::OptionUse& use : read.options) {
    if (std::string fault = Apply(state, use.name, use.value); !fault.empty()) return bad(std::move(fault));
  }
  if (read.operands.size() > 1) return bad("only one output file can be given");
  if (read.operands.empty()) return bad("no output file given");
  if (read.operands.front().empty()) return bad("the output path is empty");
  if (state.from && state.years) return bad("give either --from or --years");
  // Only one of the two rhythms can apply: ReportDates ignores everyDays as soon as reportDays is
  // not empty.
  if (state.everyGiven && !command.options.reportDays.empty()) return bad("give either --every or --days");
  command.outputPath = std::string(read.operands.front());
  // The last day is settled first because the first day is counted back from it. The time of day
  // in `today` is dropped.
  command.options.to = state.to.value_or(Date{today.year, today.month, today.day, 0, 0, 0});
  // With --to 2024-05-10 and neither --from nor --years, the first day is 2023-05-10.
  command.options.from = state.from.value_or(AddYears(command.options.to, -state.years.value_or(1)));
  // Runs last because it judges the period after the defaults are in, along with plan widths and
  // the writable years.
  if (std::string fault = CheckSampleOptions(command.options); !fault.empty()) return bad(std::move(fault));
  return command;
}

}  // namespace kovarine::sample
