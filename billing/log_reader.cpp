#include "billing/log_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "base/text.h"
#include "billing/read_ahead.h"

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
    : storage_(std::make_shared<Storage>(Storage{std::move(buffer), 0})),
      size_(storage_->buffer.empty() ? 0 : size),
      search_(bytes()) {
  storage_->used = size_;
}

LogText::LogText(std::string_view bytes) : LogText(CopyOf(bytes), bytes.size()) {}

LogText::LogText(std::shared_ptr<const PagedText> paged) : LogText(platform::ByteBuffer(), 0) {
  paged_ = std::move(paged);
}

bool LogText::HoldsOpening() const {
  return paged_ ? paged_->HasOpening() : bytes().find(HeadOpening()) != std::string_view::npos;
}

std::shared_ptr<const LogText> LogText::Appended(std::string_view appended) const {
  if (!paged_) throw std::bad_alloc();
  return std::make_shared<const LogText>(paged_->Extended(appended));
}

LogText::LogText(std::shared_ptr<Storage> storage, std::size_t size, const HeadSearch& shorter)
    : storage_(std::move(storage)), size_(size), search_(bytes(), shorter) {}

std::size_t LogText::Room() const {
  return storage_->used == size_ ? storage_->buffer.capacity() - size_ : 0;
}

std::shared_ptr<const LogText> LogText::Extended(std::size_t count) const {
  if (count > Room()) throw std::bad_alloc();
  // make_shared cannot reach the private constructor.
  std::shared_ptr<const LogText> longer(new LogText(storage_, size_ + count, search_));
  storage_->used = size_ + count;
  return longer;
}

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

LogReader::LogReader(platform::MessageService& messages, platform::FileAccess& files, TextLimits limits)
    : messages_(messages), files_(files), limits_(limits) {}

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
  if (now == cache_.stamps) return;
  bool appended = false;
  try {
    appended = ReadAppended(now);
  } catch (const std::bad_alloc&) {
    // No memory for the longer text: read afresh like any other change.
  }
  if (!appended) cache_ = LogCache{};
}

bool LogReader::ReadAppended(const std::vector<FileStamp>& now) {
  const std::vector<FileStamp>& was = cache_.stamps;
  if (was.empty() || now.size() != was.size()) return false;
  const std::size_t last = was.size() - 1;
  if (!std::equal(was.begin(), was.begin() + static_cast<std::ptrdiff_t>(last), now.begin())) return false;
  const FileStamp& before = was[last];
  const FileStamp& after = now[last];
  // A file without an identity might be another file of the same name.
  if (after.identity != before.identity || after.identity == platform::FileIdentity{} || after.size <= before.size) {
    return false;
  }
  const LogText& text = *cache_.text;
  std::uintmax_t stamped = 0;
  for (const FileStamp& stamp : was) stamped += stamp.size;
  // A file that gave fewer bytes than its stamp said leaves the text no end to append at.
  const PagedText* paged = text.Paged();
  const std::size_t room = paged != nullptr ? (paged->IsLongest() ? kAppendRoom : 0) : text.Room();
  if (stamped != text.Size() || after.size - before.size > room) return false;
  const auto added = static_cast<std::size_t>(after.size - before.size);
  // The bytes the text ends with: a paged text keeps its last ones.
  const std::string_view end = paged != nullptr ? paged->Tail() : text.bytes();

  const auto file = last == 0 ? std::optional<std::string>(cache_.path)
                              : ContinuationPath(cache_.path, static_cast<int>(last - 1));
  const auto opened = file ? files_.OpenForReading(*file) : nullptr;
  if (!opened) return false;
  const auto check = static_cast<std::size_t>(std::min<std::uintmax_t>(before.size, kTailCheck));
  if (end.size() < check) return false;
  std::string tail(check, '\0');
  const auto checked = opened->Skip(before.size - check) ? opened->Read(tail.data(), check) : std::nullopt;
  if (!checked || *checked != check || !end.ends_with(tail)) return false;
  if (paged != nullptr) {
    std::string appended(added, '\0');
    const auto read = opened->Read(appended.data(), added);
    if (!read || *read != added) return false;
    cache_.text = text.Appended(appended);
  } else {
    const auto read = opened->Read(text.RoomStart(), added);
    if (!read || *read != added) return false;
    cache_.text = text.Extended(added);
  }
  cache_.stamps = now;
  return true;
}

LogTextResult LogReader::GetLogText(std::string_view path) {
  const platform::PathProbe main = files_.Probe(path);
  if (main.kind == platform::PathKind::kMissing) return {LogText::Empty(), kDone};

  if (main.kind == platform::PathKind::kOrdinary && ContinuationPath(path, 0)) {
    try {
      const Parts parts = ProbeParts(path);
      if (!parts.rejected) {
        if (cache_.HasKey(main.lastWrite, static_cast<std::size_t>(parts.count())) &&
            (cache_.text->Paged() == nullptr || cache_.stamps == parts.After(main))) {
          return {cache_.text, kDone};
        }
        cache_.stamps = parts.After(main);
        cache_.path = path;
        // The files read ahead while the program started, when they are still as they were.
        if (auto ahead = TakeReadAhead(path); ahead && ahead->stamps == cache_.stamps) {
          cache_.text = std::move(ahead->text);
          return {cache_.text, kDone};
        }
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
  if (total >= limits_.heldBytes) return ReadPaged(path, mainSize, parts);
  // With room for appended reports where memory allows, else without.
  platform::ByteBuffer buffer;
  if (total <= std::numeric_limits<std::uintmax_t>::max() - kAppendRoom) buffer = files_.Allocate(total + kAppendRoom);
  if (buffer.empty()) buffer = files_.Allocate(total);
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

bool LogReader::ReadPaged(std::string_view path, std::uintmax_t mainSize, const Parts& parts) {
  std::uintmax_t total = mainSize;
  for (const FileStamp& part : parts.stamps) total += part.size;
  // A text that memory could not hold is refused as a held one is (a sparse file of a terabyte
  // is no billing file, and a pass over it would take hours): memory is asked for and given
  // back untouched.
  if (total > std::numeric_limits<std::size_t>::max() || files_.Allocate(total).empty()) return false;
  std::vector<PagedText::Part> files{{std::string(path), static_cast<std::size_t>(mainSize)}};
  for (std::int32_t i = 0; i < parts.count(); ++i) {
    files.push_back({*ContinuationPath(path, i), static_cast<std::size_t>(parts.stamps[static_cast<std::size_t>(i)].size)});
  }
  auto paged = PagedText::Read(files_, std::move(files), limits_.paged);
  if (!paged) return false;
  cache_.text = std::make_shared<const LogText>(std::move(paged));
  return true;
}

}  // namespace kovarine
