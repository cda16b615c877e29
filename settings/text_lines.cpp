#include "settings/text_lines.h"

#include <cstddef>

namespace kovarine {

std::vector<std::string_view> TextLines(std::string_view bytes, bool whole) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  // LF and CR are never part of a multi-byte character, in cp932 as in UTF-8: the search over
  // the raw bytes cannot split one.
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) {
      if (whole) lines.push_back(bytes);
      break;
    }
    std::string_view line = bytes.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace kovarine
