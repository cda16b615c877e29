#include "app/command_line.h"

#include <cstddef>

#include "base/text.h"
#include "platform/file_system.h"

namespace kovarine {
namespace {

constexpr char kQuote = '"';
constexpr char kBlank = ' ';
constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kLogExtension = ".log";
constexpr std::size_t kCaptionNameLength = 12;  // "AB123456.LOG"
constexpr std::size_t kCaptionStemLength = 8;   // "AB123456"

}  // namespace

ProgramArguments ArgumentsFromText(std::string_view argumentText) {
  if (argumentText.empty()) return {};
  return {true, SplitCommandLine(argumentText)};
}

ProgramArguments ArgumentsFromList(const std::vector<std::string>& arguments) {
  std::size_t first = 0;
  if (!arguments.empty() && arguments.front() == kEndOfOptions) first = 1;
  if (arguments.size() <= first) return {};
  ProgramArguments given{true, {arguments[first], std::string()}};
  if (arguments.size() > first + 1) given.paths.settingsPath = arguments[first + 1];
  return given;
}

CommandLineArgs SplitCommandLine(std::string_view argumentText) {
  const std::string_view s = TrimBlanks(argumentText);
  if (s.empty()) return {};

  // The separator of the two arguments: a closing quote for a quoted first argument, else a blank.
  // Both are ASCII, so a byte offset finds them in UTF-8 text.
  const bool quoted = s.front() == kQuote;
  const std::size_t separator = s.find(quoted ? kQuote : kBlank, 1);
  if (separator == std::string_view::npos) {
    return {StripQuotes(s), std::string()};
  }
  const std::size_t firstStart = quoted ? 1 : 0;
  const std::string_view first = TrimBlanks(s.substr(firstStart, separator - firstStart));
  const std::string_view rest = TrimBlanks(s.substr(separator + 1));
  return {StripQuotes(first), StripQuotes(rest)};
}

std::string StripQuotes(std::string_view path) {
  if (path.size() >= 2 && path.front() == kQuote && path.back() == kQuote) {
    path = path.substr(1, path.size() - 2);
  }
  return std::string(path);
}

std::string FileNamePart(std::string_view path) { return std::string(path.substr(platform::NameStart(path))); }

bool IsSettingsFileName(std::string_view settingsPath) {
  return EqualsIgnoreCase(FileNamePart(settingsPath), kSettingsFileName);
}

std::string MainCaption(std::string_view billingPath, bool settingsPathKept) {
  std::string caption(kMainCaption);
  if (!settingsPathKept) return caption;
  // ".log" is ASCII, so its four characters are the path's last four bytes when they match.
  if (billingPath.size() < kLogExtension.size() ||
      !EqualsIgnoreCase(billingPath.substr(billingPath.size() - kLogExtension.size()),
                        kLogExtension)) {
    return caption;
  }
  const std::string name = ToUpperAscii(FileNamePart(billingPath));
  if (Utf8Length(name) != kCaptionNameLength) return caption;
  caption += " (";
  caption += Utf8Left(name, kCaptionStemLength);
  caption += ')';
  return caption;
}

}  // namespace kovarine
