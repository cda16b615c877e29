/*
 * Finds where the arguments start in one forward scan and returns a view into the caller's buffer,
 * which must outlive it.
 */
#include "platform/win32/win32_command_line.h"

namespace kovarine::platform {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

std::wstring_view ArgumentTextOf(std::wstring_view commandLine) {
  std::size_t at = 0;
  if (!commandLine.empty() && commandLine.front() == L'"') {
    const std::size_t closing = commandLine.find(L'"', 1);
    if (closing == std::wstring_view::npos) return {};
    at = closing + 1;
  } else {
    while (at < commandLine.size() && !IsBlank(commandLine[at])) ++at;
  }
  while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
  // `at` is at most the size here, so substr cannot throw; a bare name gives an empty view.
  return commandLine.substr(at);
}

}  // namespace kovarine::platform
