// The command line the tools share: the reading itself, and kovarine-sample and kovarine-report
// answering the same arguments the same way.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tools/options/tool_options.h"
#include "tools/report/report_options.h"
#include "tools/sample/command_line.h"

namespace kovarine::tools {
namespace {

// One option that takes a value and one that does not, enough to reach both kinds of error.
constexpr KnownOption kKnown[] = {{"--seed", true}, {"--quiet", false}};

// The quotes keep empty arguments and blanks visible in a failure message.
std::string Describe(const std::vector<std::string_view>& args) {
  std::string line;
  for (const std::string_view arg : args) line += "'" + std::string(arg) + "' ";
  return line;
}

TEST(ToolOptions, ReadsOptionsValuesAndOperandsInOrder) {
  // Here "-5" is taken as the seed's value although it starts with a dash, a lone "-" is an
  // operand, and the first "--" ends the options: it is dropped itself, and the "--quiet" and "-h"
  // after it become operands.
  const std::vector<std::string_view> args = {"a", "--seed", "-5", "--quiet", "--seed=x=y", "-", "--", "--quiet", "-h"};
  const ToolArguments read = ReadToolArguments(args, kKnown);
  EXPECT_EQ(read.request, ToolRequest::Run);
  EXPECT_EQ(read.error, "");
  // Has to stop the test on failure, since the lines below index into the options.
  ASSERT_EQ(read.options.size(), 3u);
  EXPECT_EQ(read.options[0].name, "--seed");
  EXPECT_EQ(read.options[0].value, "-5");  // the next argument, even with a dash
  EXPECT_EQ(read.options[1].name, "--quiet");
  EXPECT_EQ(read.options[1].value, "");
  EXPECT_EQ(read.options[2].value, "x=y");  // only the first "=" splits
  EXPECT_EQ(read.operands, (std::vector<std::string_view>{"a", "-", "--quiet", "-h"}));
}

struct RequestCase {
  std::vector<std::string_view> args;
  ToolRequest request;
  const char* error;  // Run only
};

// Help or version is found even after an error, as in "--bogus --help", so reading must go on past
// the first error while still keeping it for the message. The exceptions are a "--help" used up as
// the value of "--seed" and one that follows "--".
TEST(ToolOptions, HelpAndVersionWinOverErrorsButNotOverValuesOrTheMarker) {
  const RequestCase cases[] = {
      {{"-h"}, ToolRequest::Help, ""},
      {{"--bogus", "--help"}, ToolRequest::Help, ""},
      {{"--help", "--bogus"}, ToolRequest::Help, ""},
      {{"--quiet=1", "--version"}, ToolRequest::Version, ""},
      {{"--version", "-h"}, ToolRequest::Version, ""},  // the first one met
      {{"--seed"}, ToolRequest::Run, "--seed needs a value"},
      {{"--seed", "--help"}, ToolRequest::Run, ""},  // --help is the seed's value
      {{"--", "--help"}, ToolRequest::Run, ""},
      {{"--help=1"}, ToolRequest::Run, "--help takes no value"},
      {{"-x", "--bogus"}, ToolRequest::Run, "unknown option: -x"},  // the first error
      {{"--quiet=", "a"}, ToolRequest::Run, "--quiet takes no value"},
      {{"--bogus=1"}, ToolRequest::Run, "unknown option: --bogus"},
      {{"-h=1"}, ToolRequest::Run, "unknown option: -h=1"},  // "=" splits long options only
  };
  for (const RequestCase& c : cases) {
    const ToolArguments read = ReadToolArguments(c.args, kKnown);
    EXPECT_EQ(read.request, c.request) << Describe(c.args);
    EXPECT_EQ(read.error, c.error) << Describe(c.args);
  }
}

// What a tool makes of its arguments, as its main acts on it.
enum class Outcome { Run, Help, Version, BadArguments };

// A failed parse is settled first, because the flags can only be read from a command that exists.
// The fixed date keeps the outcome independent of the day the test runs.
Outcome SampleOutcome(const std::vector<std::string_view>& args) {
  std::string error;
  const auto command = sample::ParseSampleCommand(args, Date{2024, 2, 29, 0, 0, 0}, error);
  if (!command) return Outcome::BadArguments;
  if (command->showHelp) return Outcome::Help;
  return command->showVersion ? Outcome::Version : Outcome::Run;
}

// The action is looked at before the options: a request for help or version has to count as such
// whether or not options were parsed, and only a run without options means bad arguments.
Outcome ReportOutcome(const std::vector<std::string_view>& args) {
  const auto parsed = report::ParseReportOptions(std::vector<std::string>(args.begin(), args.end()));
  if (parsed.action == report::ReportAction::Help) return Outcome::Help;
  if (parsed.action == report::ReportAction::Version) return Outcome::Version;
  return parsed.options ? Outcome::Run : Outcome::BadArguments;
}

// The same arguments (the seed and the month stand for an option with a value in each tool).
TEST(ToolOptions, BothToolsFollowTheSameConventions) {
  // Each row gives both tools the same shape of command line. In the fourth row "--help" becomes
  // the option's value, and since it is neither a seed nor a month the outcome is an error, not
  // help. Two operands are an error for both tools, yet "f g --version" still answers with the
  // version. A lone "-" counts as the one operand that a run needs, before or after the marker.
  const struct {
    std::vector<std::string_view> sample, report;
    Outcome outcome;
  } cases[] = {
      {{"--bogus", "--help"}, {"--bogus", "--help"}, Outcome::Help},
      {{"--bogus", "-h"}, {"--bogus", "-h"}, Outcome::Help},
      {{"f", "g", "--version"}, {"f", "g", "--version"}, Outcome::Version},
      {{"--seed", "--help", "f"}, {"--month", "--help", "f"}, Outcome::BadArguments},
      {{"--", "--help"}, {"--", "--help"}, Outcome::Run},
      {{"--", "-"}, {"--", "-"}, Outcome::Run},
      {{"-"}, {"-"}, Outcome::Run},
      {{"--seed=3", "f"}, {"--month=2000-01", "f"}, Outcome::Run},
      {{"--seed", "3", "f"}, {"--month", "2000-01", "f"}, Outcome::Run},
      {{"f", "--seed"}, {"f", "--month"}, Outcome::BadArguments},
      {{"f", "--help=1"}, {"f", "--help=1"}, Outcome::BadArguments},
      {{"f", "--bogus"}, {"f", "--bogus"}, Outcome::BadArguments},
      {{"f", "g"}, {"f", "g"}, Outcome::BadArguments},
      {{}, {}, Outcome::BadArguments},
  };
  for (const auto& c : cases) {
    // The tool's name and the quoted arguments go into the message, since the loop gives the rows
    // no names of their own.
    EXPECT_EQ(SampleOutcome(c.sample), c.outcome) << "kovarine-sample " << Describe(c.sample);
    EXPECT_EQ(ReportOutcome(c.report), c.outcome) << "kovarine-report " << Describe(c.report);
  }
}

}  // namespace
}  // namespace kovarine::tools
