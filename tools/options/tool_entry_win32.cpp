// The tools' entry on Windows. mingw's main receives its arguments in the ANSI code page, where a
// name outside it becomes "?": the wide command line is split instead. A console shows bytes in
// its own code page (cp932 garbles UTF-8, and even cp932 bytes under Wine), so a console gets
// WriteConsoleW; a file or a pipe gets the bytes through the C library, as before: by default
// those of the console's code page, since `type`, `more` and `findstr` read a file or a pipe in it.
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

std::string ConsoleCodePageBytes(std::string_view utf8) {
  UINT codePage = GetConsoleOutputCP();  // 0 without a console
  if (codePage == 0) codePage = GetACP();
  if (codePage == CP_UTF8 || utf8.empty()) return std::string(utf8);
  const std::wstring wide = platform::ToWide(utf8);
  const int wideSize = static_cast<int>(wide.size());
  const int size = WideCharToMultiByte(codePage, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::string(utf8);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), wideSize, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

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
