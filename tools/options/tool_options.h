// The command line every tool beside the meter reads the same way: an option's value is the
// next argument or follows "=" ("--seed=3"), "-h" or "--help" asks for the usage and "--version"
// for the version whatever else is given, "--" ends the options, and "-" alone is an operand.
// The tool gives the options it knows and applies their values itself.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kovarine::tools {

struct KnownOption {
  std::string_view name;  // "--seed"
  bool takesValue;
};

// One option as given, in the order given. Both views point into the table of known options
// and the arguments, which must outlive it.
struct OptionUse {
  std::string_view name;
  std::string_view value;  // empty for an option without a value
};

enum class ToolRequest { Run, Help, Version };

struct ToolArguments {
  ToolRequest request = ToolRequest::Run;
  std::vector<OptionUse> options;
  std::vector<std::string_view> operands;  // everything that is no option, in order
  std::string error;  // Run: the first unknown option, stray value or missing value; empty if none
};

// Reads the arguments after the program's name. Help or version is the first of "-h", "--help"
// and "--version" met as an option (not as another option's value, not after "--"); it wins over
// any error. An unknown option is taken to have no value.
ToolArguments ReadToolArguments(std::span<const std::string_view> args, std::span<const KnownOption> known);

}  // namespace kovarine::tools
