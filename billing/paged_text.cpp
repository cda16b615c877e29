#include "billing/paged_text.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <future>
#include <limits>
#include <system_error>

#include "base/byte_search.h"
#include "billing/head_index.h"
#include "billing/report_format.h"

namespace kovarine {
namespace {

// Bytes a window keeps from the one before for the keys that begin in its last bytes.
constexpr std::size_t kKeyCarry = kMonthKeyBytes - 1;
constexpr std::size_t kNoEnd = std::numeric_limits<std::size_t>::max();

// Reads the text's bytes [from, to) from the parts through one buffer of `chunk` bytes beside
// `keep` bytes carried over, and calls visit(window, limit, base) for each buffer full: window
// holds the text from base on, and the positions below limit are the window's own (the rest
// comes again at the front of the next). The last call passes the window's whole size. visit
// returns false to end the pass. With `settle` each part's size becomes what its file gave (a
// file may have shrunk). False when a file does not open or a read fails.
template <typename Visit>
bool Stream(platform::FileAccess& files, std::vector<PagedText::Part>& parts, std::size_t from, std::size_t to,
            std::size_t chunk, std::size_t keep, bool settle, Visit visit) {
  std::string buffer(keep + chunk, '\0');
  std::size_t length = 0;
  std::size_t base = from;
  std::size_t partStart = 0;
  for (PagedText::Part& part : parts) {
    const std::size_t partEnd = partStart + part.size;
    if (part.size == 0 || partEnd <= from) {
      partStart = partEnd;
      continue;
    }
    if (partStart >= to) break;
    const auto file = files.OpenForReading(part.path);
    std::size_t at = std::max(from, partStart);
    if (!file || !file->Skip(at - partStart)) return false;
    const std::size_t stop = std::min(partEnd, to);
    while (at < stop) {
      const auto count = file->Read(buffer.data() + length, std::min(chunk, stop - at));
      if (!count) return false;
      if (*count == 0) break;
      at += *count;
      length += *count;
      if (length > keep) {
        const std::size_t limit = length - keep;
        if (!visit(std::string_view(buffer.data(), length), limit, base)) return true;
        std::memmove(buffer.data(), buffer.data() + limit, keep);
        base += limit;
        length = keep;
      }
    }
    if (settle && at < partEnd) {
      // The file gave fewer bytes than it had: the next follows without a gap.
      part.size = at - partStart;
    }
    partStart += part.size;
  }
  visit(std::string_view(buffer.data(), length), length, base);
  return true;
}

// The keys of the text's bytes [from, to), read with the 73 bytes after `to` that their keys
// may reach into; `whole` when the files gave every byte their sizes promised.
struct RangeKeys {
  KeyTable keys;
  bool whole = false;
};

RangeKeys ScanRange(platform::FileAccess& files, std::vector<PagedText::Part> parts, std::size_t from, std::size_t to,
                    std::size_t total, std::size_t chunk) {
  RangeKeys range;
  const std::size_t readTo = std::min(total, to + kKeyCarry);
  std::size_t reached = from;
  const bool read = Stream(files, parts, from, readTo, chunk, kKeyCarry, false,
                           [&](std::string_view window, std::size_t limit, std::size_t base) {
                             range.keys.Take(window, base < to ? std::min(limit, to - base) : 0, base);
                             reached = base + window.size();
                             return true;
                           });
  range.whole = read && reached == readTo;
  return range;
}

// The keys of the whole text from several threads, each a range of it, or nothing when a file
// gave fewer bytes than its size (a file that shrank since its probe: the one pass sets the
// parts' sizes then) or no thread could be started.
std::optional<KeyTable> ScanInRanges(platform::FileAccess& files, const std::vector<PagedText::Part>& parts,
                                     std::size_t total, std::size_t ranges, std::size_t chunk) {
  const std::size_t stride = total / ranges;
  std::vector<std::future<RangeKeys>> later;
  try {
    for (std::size_t i = 1; i < ranges; ++i) {
      const std::size_t from = i * stride;
      const std::size_t to = i + 1 == ranges ? total : from + stride;
      later.push_back(std::async(std::launch::async, ScanRange, std::ref(files), parts, from, to, total, chunk));
    }
  } catch (const std::system_error&) {
    for (auto& range : later) range.wait();
    return std::nullopt;
  }
  RangeKeys first = ScanRange(files, parts, 0, stride, total, chunk);
  bool whole = first.whole;
  for (auto& range : later) {
    RangeKeys next = range.get();
    whole = whole && next.whole;
    if (whole) first.keys.Append(std::move(next.keys));
  }
  if (!whole) return std::nullopt;
  return std::move(first.keys);
}

}  // namespace

std::shared_ptr<const PagedText> PagedText::Read(platform::FileAccess& files, std::vector<Part> parts, Sizes sizes) {
  sizes.chunk = std::max<std::size_t>(sizes.chunk, 1);
  sizes.tail = std::max<std::size_t>(sizes.tail, 128);
  sizes.rangeBytes = std::max<std::size_t>(sizes.rangeBytes, 1);
  auto shared = std::make_shared<Shared>();
  std::size_t promised = 0;
  for (const Part& part : parts) promised += part.size;
  const std::size_t ranges = std::min(sizes.threads, promised / sizes.rangeBytes);
  std::optional<KeyTable> ranged;
  if (ranges >= 2) ranged = ScanInRanges(files, parts, promised, ranges, sizes.chunk);
  if (ranged) {
    shared->keys = std::move(*ranged);
  } else {
    KeyTable& keys = shared->keys;
    const bool read = Stream(files, parts, 0, kNoEnd, sizes.chunk, kKeyCarry, true,
                             [&](std::string_view window, std::size_t limit, std::size_t base) {
                               keys.Take(window, limit, base);
                               return true;
                             });
    if (!read) return nullptr;
  }
  std::size_t size = 0;
  for (const Part& part : parts) size += part.size;
  shared->used = size;
  // make_shared cannot reach the private constructor.
  std::shared_ptr<PagedText> text(new PagedText(files, std::move(parts), sizes, std::move(shared), size));
  const std::size_t kept = std::min(size, sizes.tail);
  if (!text->ReadFiles(size - kept, kept, text->tail_) || text->tail_.size() != kept) return nullptr;
  return text;
}

bool PagedText::ReadFiles(std::size_t at, std::size_t length, std::string& out) const {
  out.clear();
  std::size_t partStart = 0;
  for (const Part& part : parts_) {
    const std::size_t partEnd = partStart + part.size;
    if (length == 0) break;
    if (part.size > 0 && at < partEnd) {
      const auto file = files_.OpenForReading(part.path);
      if (!file || !file->Skip(at - partStart)) return false;
      const std::size_t wanted = std::min(length, partEnd - at);
      const std::size_t had = out.size();
      out.resize(had + wanted);
      const auto count = file->Read(out.data() + had, wanted);
      if (!count) {
        out.resize(had);
        return false;
      }
      out.resize(had + *count);
      if (*count < wanted) return false;
      at += wanted;
      length -= wanted;
    }
    partStart = partEnd;
  }
  return true;
}

std::string_view PagedText::Bytes(std::size_t at, std::size_t length, std::size_t end, std::string& scratch) const {
  end = std::min(end, size_);
  if (at >= end) return {};
  length = std::min(length, end - at);
  const std::size_t tailStart = size_ - tail_.size();
  if (at >= tailStart) return std::string_view(tail_).substr(at - tailStart, length);
  if (length > kWindow) {
    ReadFiles(at, length, scratch);
    return scratch;
  }
  if (at < windowStart_ || at + length > windowStart_ + window_.size()) {
    // A read that fails leaves the window what the files still gave.
    windowStart_ = at;
    ReadFiles(at, std::min(kWindow, tailStart - at + length), window_);
  }
  return std::string_view(window_).substr(at - windowStart_, length);
}

std::optional<std::size_t> PagedText::Find(std::string_view key, std::size_t start, std::size_t end) const {
  end = std::min(end, size_);
  if (key.empty() || start > end || end - start < key.size()) return std::nullopt;
  const std::size_t probe = KeyProbe(key);
  std::optional<std::size_t> found;
  std::vector<Part> parts = parts_;
  // A failed read finds nothing further, as the bytes it did not give hold nothing.
  Stream(files_, parts, start, end, sizes_.chunk, key.size() - 1, false,
         [&](std::string_view window, std::size_t limit, std::size_t base) {
           const std::size_t at = FindBytes(window, key, 0, probe);
           if (at == std::string_view::npos || at >= limit) return true;
           found = base + at;
           return false;
         });
  return found;
}

std::shared_ptr<const PagedText> PagedText::Extended(std::string_view appended) const {
  if (!IsLongest() || parts_.empty()) throw std::bad_alloc();
  std::vector<Part> parts = parts_;
  parts.back().size += appended.size();
  std::shared_ptr<PagedText> longer(new PagedText(files_, std::move(parts), sizes_, shared_, size_ + appended.size()));
  // The keys that begin in the last bytes before the old end may fit only now.
  const std::size_t carried = std::min({kKeyCarry, size_, tail_.size()});
  std::string window(std::string_view(tail_).substr(tail_.size() - carried));
  window += appended;
  const std::size_t base = size_ - carried;
  shared_->keys.TakeAppended(window, base, size_);
  shared_->used = longer->size_;
  // The kept bytes stay between one and two times their number.
  const std::size_t keep = tail_.size() + appended.size() > 2 * sizes_.tail ? sizes_.tail : tail_.size() + appended.size();
  longer->tail_ = tail_;
  longer->tail_ += appended;
  longer->tail_.erase(0, longer->tail_.size() - std::min(keep, longer->tail_.size()));
  return longer;
}

}  // namespace kovarine
