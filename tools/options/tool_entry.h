// The entry of the command-line tools: their arguments as UTF-8 texts (on Windows from the wide
// command line, so that a name outside the ANSI code page arrives whole), their output and
// messages (on Windows to a console as characters, which the console's code page would garble as
// bytes; to a file or a pipe as the bytes given, by default in the console's code page, which is
// what `more`, `type`, `findstr` and an editor of a Japanese Windows read there), and the rule
// that no exception ends a tool unreported.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kovarine::tools {

// The arguments after the program's name, in UTF-8: on Windows those of the process's wide
// command line (GetCommandLineW), elsewhere argv's bytes as they are.
std::vector<std::string> ProgramArguments(int argc, char** argv);

#ifdef _WIN32
// The arguments after the program's name in a wide command line, split as the system splits it
// (CommandLineToArgvW), in UTF-8; none when it cannot be split.
std::vector<std::string> ArgumentsOfCommandLine(std::wstring_view commandLine);
#endif

enum class Stream { kOutput, kError };

// The bytes of UTF-8 text as a file or a pipe of this system expects them by default. On Windows
// in the console's output code page (GetConsoleOutputCP: 932 after `chcp 932`), or, without a
// console, the ANSI code page (GetACP); a character that code page lacks becomes '?', and code
// page 65001 keeps the text as it is. Elsewhere the text as it is (UTF-8).
std::string ConsoleCodePageBytes(std::string_view utf8);

// Writes to standard output or standard error: to a console the characters of `text` (UTF-8), to
// a file or a pipe `bytes` as they are (the text in the encoding chosen for files). Flushed; false
// when it could not all be written (a full disk, a closed pipe).
bool WriteToStream(Stream stream, std::string_view text, std::string_view bytes);
// The same with the text's ConsoleCodePageBytes for a file or a pipe.
inline bool WriteToStream(Stream stream, std::string_view utf8) {
  return WriteToStream(stream, utf8, ConsoleCodePageBytes(utf8));
}

// Runs a tool's body and returns its status; an exception that leaves the body becomes
// "NAME: TEXT" on standard error and status 1.
int RunTool(std::string_view name, const std::function<int()>& body);

// "NAME: TEXT" and a line break on standard error, as every message of the tools begins: to a
// console as characters, to a file or a pipe in ConsoleCodePageBytes.
void SayError(std::string_view name, std::string_view text);

}  // namespace kovarine::tools
