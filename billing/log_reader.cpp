#include "billing/log_reader.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "base/text.h"

namespace kovarine {
namespace {

constexpr std::string_view kReadFailed = " の読取に失敗しました";
// The part count is a 32-bit number; the probe stops there.
constexpr std::int32_t kMaxParts = std::numeric_limits<std::int32_t>::max();

platform::ByteBuffer CopyOf(std::string_view bytes) {
  platform::ByteBuffer buffer = platform::ByteBuffer::FromHeap(bytes.size());
  if (!bytes.empty() && buffer.empty()) throw std::bad_alloc();
  if (!bytes.empty()) std::memcpy(buffer.data(), bytes.data(), bytes.size());
  return buffer;
}

}  // namespace

// The continuation files found without a gap, with their stamps when probed.
struct LogReader::Parts {
  std::vector<FileStamp> stamps;
  bool rejected = false;  // the probe after the last one found was refused by the system
  std::int32_t count() const { return static_cast<std::int32_t>(stamps.size()); }
  // The main file's stamp followed by these.
  std::vector<FileStamp> After(const platform::PathProbe& main) const {
    std::vector<FileStamp> all{StampOf(main)};
    all.insert(all.end(), stamps.begin(), stamps.end());
    return all;
  }
};

LogText::LogText(platform::ByteBuffer buffer, std::size_t size)
    : buffer_(std::move(buffer)), size_(buffer_.empty() ? 0 : size), search_(bytes()) {}

LogText::LogText(std::string_view bytes) : LogText(CopyOf(bytes), bytes.size()) {}

std::shared_ptr<const LogText> LogText::Empty() {
  static const auto empty = std::make_shared<const LogText>(std::string_view());
  return empty;
}

std::optional<std::string> ContinuationPath(std::string_view path, int number) {
  if (Utf8Length(path) < 3) return std::nullopt;
  char digits[16];
  std::snprintf(digits, sizeof digits, "g%02d", number);
  return std::string(Utf8DropLast(path, 3)) + digits;
}

LogReader::LogReader(platform::MessageService& messages, platform::FileAccess& files)
    : messages_(messages), files_(files) {}

LogReader::Parts LogReader::ProbeParts(std::string_view path) const {
  Parts parts;
  while (parts.count() < kMaxParts) {
    const auto part = ContinuationPath(path, parts.count());
    if (!part) break;
    const platform::PathProbe probe = files_.Probe(*part);
    if (probe.kind != platform::PathKind::kOrdinary) {
      parts.rejected = probe.kind == platform::PathKind::kRejected;
      break;
    }
    parts.stamps.push_back(StampOf(probe));
  }
  return parts;
}

std::int32_t LogReader::GetLogParts(std::string_view path) const { return ProbeParts(path).count(); }

std::vector<FileStamp> LogReader::CurrentStamps(std::string_view path, const platform::PathProbe& main) const {
  return ProbeParts(path).After(main);
}

void LogReader::Revalidate(std::string_view path) {
  const platform::PathProbe main = files_.Probe(path);
  // A missing file leaves the cache as GetLogText does; anything else unlike the cache reads again.
  if (main.kind == platform::PathKind::kMissing) return;
  Revalidate(main.kind == platform::PathKind::kOrdinary ? CurrentStamps(path, main) : std::vector<FileStamp>{});
}

void LogReader::Revalidate(const std::vector<FileStamp>& now) {
  if (now != cache_.stamps) cache_ = LogCache{};
}

LogTextResult LogReader::GetLogText(std::string_view path) {
  const platform::PathProbe main = files_.Probe(path);
  if (main.kind == platform::PathKind::kMissing) return {LogText::Empty(), kDone};

  if (main.kind == platform::PathKind::kOrdinary && ContinuationPath(path, 0)) {
    try {
      const Parts parts = ProbeParts(path);
      if (!parts.rejected) {
        if (cache_.HasKey(main.lastWrite, static_cast<std::size_t>(parts.count()))) return {cache_.text, kDone};
        cache_.stamps = parts.After(main);
        if (ReadFresh(path, main.size, parts)) return {cache_.text, kDone};
      }
    } catch (const std::bad_alloc&) {
      // No memory for the text or its index: a read failure like any other.
    }
  }

  // A failed read leaves nothing behind: the next load reads afresh.
  cache_ = LogCache{};
  messages_.ShowMessage(std::string(path) + std::string(kReadFailed), platform::MessageIcon::Error);
  return {LogText::Empty(), kFailed};
}

bool LogReader::ReadFresh(std::string_view path, std::uintmax_t mainSize, const Parts& parts) {
  cache_.text = LogText::Empty();
  // One buffer for all the files, sized from the lengths the probes took; each file is read
  // straight into its place, at most that many bytes. A file that has shrunk since gives what it
  // still holds, and the next file follows it without a gap.
  std::uintmax_t total = mainSize;
  for (const FileStamp& part : parts.stamps) {
    if (part.size > std::numeric_limits<std::uintmax_t>::max() - total) return false;
    total += part.size;
  }
  if (total == 0) return true;
  platform::ByteBuffer buffer = files_.Allocate(total);
  if (buffer.empty() || buffer.capacity() < total) return false;

  std::size_t filled = 0;
  auto readInto = [&](std::string_view file, std::uintmax_t size) {
    if (size == 0) return true;  // an empty file adds nothing and is not opened
    const auto opened = files_.OpenForReading(file);
    if (!opened) return false;
    const auto count = opened->Read(buffer.data() + filled, static_cast<std::size_t>(size));
    if (!count || *count > size) return false;
    filled += *count;
    return true;
  };
  if (!readInto(path, mainSize)) return false;
  for (std::int32_t i = 0; i < parts.count(); ++i) {
    if (!readInto(*ContinuationPath(path, i), parts.stamps[static_cast<std::size_t>(i)].size)) return false;
  }
  cache_.text = std::make_shared<const LogText>(std::move(buffer), filled);
  return true;
}

}  // namespace kovarine
