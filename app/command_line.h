// The program's argument text split into the billing file path and the settings path, with the
// name tests that start-up applies to them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovarine {

// The window caption without a billing file name, and the only settings file name accepted.
inline constexpr std::string_view kMainCaption = "Kovarine";
inline constexpr std::string_view kSettingsFileName = "Kovarine.ini";

struct CommandLineArgs {
  std::string billingPath;   // first argument, without its quotes; may be empty
  std::string settingsPath;  // all the rest of the line, without its quotes; may be empty
};

// What the program was started with: whether anything followed its name, and the two paths.
struct ProgramArguments {
  bool given = false;  // false: start-up says how to start the program and ends
  CommandLineArgs paths;
};

// The one argument text a system gives (Windows: the command line less the program's name),
// split by SplitCommandLine; nothing given when the text is empty.
ProgramArguments ArgumentsFromText(std::string_view argumentText);

// The arguments one by one, as a system that hands them so gives them (POSIX argv after the
// program's name), each taken as it is, bytes and blanks and quotes kept: the first is the
// billing path and the second the settings path; any more are not used. The meter has no
// options: a first "--" only ends them (and is dropped), so "-reverse" or "--" after it is a
// path like any other. Nothing given when no argument is left.
ProgramArguments ArgumentsFromList(const std::vector<std::string>& arguments);

// Splits the argument text (everything after the program's own name, UTF-8). Blanks are U+0020
// only. A first argument that opens with a double quote runs to the next double quote and may hold
// blanks; without a closing quote the whole trimmed text, opening quote included, is the billing
// path. An unquoted first argument ends at its first blank. Each path is then passed through
// StripQuotes; the settings path keeps any blanks that stood inside its quotes.
CommandLineArgs SplitCommandLine(std::string_view argumentText);

// The path without one pair of enclosing double quotes, when it is at least two characters long
// and both starts and ends with one; otherwise the path unchanged. Nothing else is trimmed.
std::string StripQuotes(std::string_view path);

// The part of a path after its last separator or drive mark, by the system's rule
// (platform::NameStart: on Windows "\", "/" and ":", elsewhere "/" alone); the whole path when
// it holds none. Empty for an empty path and for a path that ends in a separator.
std::string FileNamePart(std::string_view path);

// Whether the settings path names "Kovarine.ini" (ASCII letter case aside). Start-up keeps the
// settings path only then.
bool IsSettingsFileName(std::string_view settingsPath);

// The main window's caption: "Kovarine", or "Kovarine (AB123456)" when the settings path was kept,
// the billing path ends in ".log" (case aside) and its upper-cased file name is exactly 12
// characters (code points) long; the first 8 of them go between the brackets.
std::string MainCaption(std::string_view billingPath, bool settingsPathKept);

}  // namespace kovarine
