// The tools' entry on Windows. mingw's main receives its arguments in the ANSI code page, where a
// name outside it becomes "?": the wide command line is split instead. A console shows bytes in
// its own code page (cp932 garbles UTF-8, and even cp932 bytes under Wine), so a console gets
// WriteConsoleW; a file or a pipe gets the bytes through the C library, as before.
#include "platform/win32/windows_api.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdio>

#include "platform/win32/wide_text.h"
#include "tools/options/tool_entry.h"

namespace kovarine::tools {

std::vector<std::string> ArgumentsOfCommandLine(std::wstring_view commandLine) {
  const std::wstring line(commandLine);
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(line.c_str(), &count);
  if (wide == nullptr) return {};
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(platform::ToUtf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

std::vector<std::string> ProgramArguments(int, char**) { return ArgumentsOfCommandLine(GetCommandLineW()); }

bool WriteToStream(Stream stream, std::string_view text, std::string_view bytes) {
  std::FILE* file = stream == Stream::kOutput ? stdout : stderr;
  const HANDLE handle = GetStdHandle(stream == Stream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    std::fflush(file);
    std::wstring wide = platform::ToWide(text);
    const wchar_t* at = wide.data();
    std::size_t left = wide.size();
    while (left > 0) {
      DWORD written = 0;
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 16384));
      if (!WriteConsoleW(handle, at, chunk, &written, nullptr) || written == 0) return false;
      at += written;
      left -= written;
    }
    return true;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fflush(file) == 0 && written;
}

}  // namespace kovarine::tools
