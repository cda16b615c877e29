// hold_text FILE...: reads the files one after another into one block of memory taken as the
// billing reader takes it, and ends. The cost of holding the text at all, for the whole-process
// benchmark to set the reports beside; it differs from `cat FILE > /dev/null`, which reads through
// one small buffer and never touches fresh memory.
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/file_access.h"

int main(int argc, char** argv) {
  using namespace kovarine::platform;
  FileAccess& files = RealFileAccess();
  std::uintmax_t total = 0;
  for (int i = 1; i < argc; ++i) total += files.Probe(argv[i]).size;
  const ByteBuffer buffer = files.Allocate(total);
  if (total > 0 && buffer.empty()) return 1;
  std::size_t filled = 0;
  for (int i = 1; i < argc; ++i) {
    const auto file = files.OpenForReading(argv[i]);
    if (!file) return 1;
    const auto count = file->Read(buffer.data() + filled, static_cast<std::size_t>(total - filled));
    if (!count) return 1;
    filled += *count;
  }
  return filled == total ? 0 : 1;
}
