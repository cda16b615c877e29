// The tools' entry on POSIX systems: arguments and output are bytes, as the system gives them.
#include <cstdio>

#include "tools/options/tool_entry.h"

namespace kovarine::tools {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::string ConsoleCodePageBytes(std::string_view utf8) { return std::string(utf8); }

bool WriteToStream(Stream stream, std::string_view, std::string_view bytes) {
  std::FILE* file = stream == Stream::kOutput ? stdout : stderr;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fflush(file) == 0 && written;
}

}  // namespace kovarine::tools
