#include "billing/read_ahead.h"

#include <future>
#include <mutex>
#include <system_error>
#include <utility>

namespace kovarine {
namespace {

class SilentMessages final : public platform::MessageService {
 public:
  void ShowMessage(std::string_view, platform::MessageIcon) override {}
};

struct Pending {
  std::mutex mutex;
  std::string path;
  std::future<std::optional<TextReadAhead>> read;
};

Pending& ThePending() {
  static Pending pending;
  return pending;
}

// True on the thread that reads ahead, whose own reader must not wait for itself.
thread_local bool readingAhead = false;

std::optional<TextReadAhead> ReadFiles(const std::string& path, platform::FileAccess& files) {
  readingAhead = true;
  SilentMessages messages;
  LogReader reader(messages, files);
  const LogTextResult result = reader.GetLogText(path);
  // A missing file has no stamps: the reader's own probe decides then.
  if (result.status != kDone || reader.cache().stamps.empty()) return std::nullopt;
  return TextReadAhead{result.text, reader.cache().stamps};
}

// What the read gave, or nothing when it threw.
std::optional<TextReadAhead> Outcome(std::future<std::optional<TextReadAhead>>& read) {
  try {
    return read.valid() ? read.get() : std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

void BeginReadAhead(std::string path, platform::FileAccess& files) {
  Pending& pending = ThePending();
  const std::lock_guard lock(pending.mutex);
  static_cast<void>(Outcome(pending.read));
  pending.path.clear();
  if (path.empty()) return;
  try {
    pending.read = std::async(std::launch::async, [path, &files] { return ReadFiles(path, files); });
    pending.path = std::move(path);
  } catch (const std::system_error&) {
    // No thread: the reader reads on its own.
  }
}

std::optional<TextReadAhead> TakeReadAhead(std::string_view path) {
  if (readingAhead) return std::nullopt;
  Pending& pending = ThePending();
  const std::lock_guard lock(pending.mutex);
  if (!pending.read.valid() || pending.path != path) return std::nullopt;
  pending.path.clear();
  return Outcome(pending.read);
}

}  // namespace kovarine
