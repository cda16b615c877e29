// The reader of the billing information file and its numbered continuation files, with the
// cache that spares re-reading them while the main file's time stamp and the number of
// continuation files stay the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "billing/report_format.h"
#include "platform/file_access.h"
#include "platform/message_service.h"

namespace kovarine {

// The bytes of the billing file and its continuation files, immutable once made, with the
// positions of every header opening in them. Shared by the cache and the loaders, never copied.
class LogText {
 public:
  explicit LogText(std::string bytes);

  std::string_view bytes() const { return bytes_; }
  SearchText View() const { return SearchText{bytes_, openings_}; }

  // The one empty text.
  static std::shared_ptr<const LogText> Empty();

 private:
  std::string bytes_;
  std::vector<std::size_t> openings_;
};

// The cached text, keyed by the main file's modification time and number of continuation files.
struct LogCache {
  std::shared_ptr<const LogText> text = LogText::Empty();
  std::optional<std::filesystem::file_time_type> timeStamp;  // nothing: a moment no file carries
  std::int16_t partCount = 0;
};

struct LogTextResult {
  std::shared_ptr<const LogText> text;  // never null; empty after a failure
  Status status = kDone;
};

// The path of continuation file `number` ("usage.log" -> "usage.g00"): the path less its last
// three characters, "g", the number in at least two digits. Nothing for a path of fewer than
// three characters.
std::optional<std::string> ContinuationPath(std::string_view path, int number);

class LogReader {
 public:
  explicit LogReader(platform::MessageService& messages,
                     platform::FileAccess& files = platform::RealFileAccess());

  // The text of the billing file at path followed by its continuation files. The empty text with
  // kDone when no ordinary file is there; kFailed, after the message
  // "<path> の読取に失敗しました", when the files cannot be read.
  LogTextResult GetLogText(std::string_view path);

  // Number of continuation files that exist without a gap, counting from number 0.
  std::int16_t GetLogParts(std::string_view path) const;

  const LogCache& cache() const { return cache_; }

 private:
  bool ReadFresh(std::string_view path, std::int16_t parts);

  platform::MessageService& messages_;
  platform::FileAccess& files_;
  LogCache cache_;
};

}  // namespace kovarine
