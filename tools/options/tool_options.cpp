/*
 * Sorts arguments into options, operands and a help or version request in a single pass from left
 * to right. Names are looked up in the built-in options and then in the tool's own table, and the
 * entry found decides whether a value is taken. Errors do not stop the pass, since a later request
 * for help or version cancels them.
 */
#include "tools/options/tool_options.h"

namespace kovarine::tools {
namespace {

constexpr KnownOption kHelp{"--help", false};
constexpr KnownOption kShortHelp{"-h", false};
constexpr KnownOption kVersion{"--version", false};

const KnownOption* Find(std::string_view name, std::span<const KnownOption> known) {
  // Built-in names come first, so a tool's table cannot redefine them. The caller recognises them
  // by the address returned.
  for (const KnownOption* builtIn : {&kHelp, &kShortHelp, &kVersion}) {
    if (builtIn->name == name) return builtIn;
  }
  for (const KnownOption& option : known) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

ToolArguments ReadToolArguments(std::span<const std::string_view> args, std::span<const KnownOption> known) {
  ToolArguments result;
  auto fail = [&](std::string error) {
    if (result.error.empty()) result.error = std::move(error);
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--") {
      result.operands.insert(result.operands.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    if (arg.size() < 2 || arg[0] != '-') {
      result.operands.push_back(arg);
      continue;
    }
    // Only long options are split: "--seed=3" gives the name "--seed" and the value "3", while
    // "-x=3" is looked up whole.
    const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    const KnownOption* option = Find(name, known);
    if (option == nullptr) {
      fail("unknown option: " + std::string(name));
      continue;
    }
    if (!option->takesValue) {
      if (equals != std::string_view::npos) {
        fail(std::string(name) + " takes no value");
      } else if (option == &kHelp || option == &kShortHelp || option == &kVersion) {
        // The first of help and version wins.
        if (result.request == ToolRequest::Run) {
          result.request = option == &kVersion ? ToolRequest::Version : ToolRequest::Help;
        }
      } else {
        result.options.push_back({option->name, {}});
      }
      continue;
    }
    if (equals != std::string_view::npos) {
      result.options.push_back({option->name, arg.substr(equals + 1)});
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, so for an option with a value "--seed
      // --help" yields the value "--help" and no help request.
      result.options.push_back({option->name, args[++i]});
    } else {
      fail(std::string(name) + " needs a value");
    }
  }
  if (result.request != ToolRequest::Run) result.error.clear();
  return result;
}

}  // namespace kovarine::tools
