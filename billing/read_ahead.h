// A read of the billing file and its continuation files begun on a thread of its own while the
// program starts (its window system, its fonts), for the reader's first read of that path to
// take when the files are still as they were then. One read ahead per process.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "billing/log_reader.h"
#include "platform/file_access.h"

namespace kovarine {

struct TextReadAhead {
  std::shared_ptr<const LogText> text;  // never null
  std::vector<FileStamp> stamps;        // as the read probed the files, before it read them
};

// Begins reading the files of `path` (nothing for an empty path, or when no thread can be
// started) through `files`, whose calls must be safe on another thread: the platform's are.
// A read ahead begun before and not taken is waited for and forgotten.
void BeginReadAhead(std::string path, platform::FileAccess& files = platform::RealFileAccess());

// The text read ahead for `path`, once the read has ended (this waits for it); nothing when no
// read ahead of that path was begun, when it failed (the reader then reads and says so itself),
// or when it was taken before. Whoever takes it compares its stamps with the files' own.
std::optional<TextReadAhead> TakeReadAhead(std::string_view path);

}  // namespace kovarine
