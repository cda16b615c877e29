// The searches for keys in the billing text, declared in report_format.h: plain byte searches,
// one pass for several keys, and the header index once the text's searches call for it.
#include <algorithm>

#include "base/byte_search.h"
#include "billing/paged_text.h"
#include "billing/report_format.h"

namespace kovarine {

std::size_t KeyProbe(std::string_view key) { return KeysProbe(std::span<const std::string_view>(&key, 1)); }

std::size_t KeysProbe(std::span<const std::string_view> keys) {
  if (keys.empty() || keys[0].empty()) return 0;
  std::size_t best = keys[0].size() - 1;
  std::size_t fewest = keys.size() + 1;  // different digits at best; more than any place has
  for (std::size_t at = 0; at < keys[0].size(); ++at) {
    char seen[kMaxNeedles] = {};
    std::size_t count = 0;
    bool allDigits = true;
    for (const std::string_view key : keys) {
      const char byte = at < key.size() ? key[at] : '\0';
      if (byte < '0' || byte > '9') {
        allDigits = false;
        break;
      }
      if (std::find(seen, seen + count, byte) == seen + count && count < kMaxNeedles) seen[count++] = byte;
    }
    // The last digit of a number in the keys varies most from header to header.
    const bool numberEnds = at + 1 == keys[0].size() || keys[0][at + 1] < '0' || keys[0][at + 1] > '9';
    if (allDigits && numberEnds && count <= fewest) {
      fewest = count;
      best = at;
    }
  }
  return best;
}

SearchText SearchText::Cut(std::size_t size) const {
  SearchText cut = *this;
  // The index stays that of the whole text; no search matches beyond bytes.size().
  if (size < bytes.size()) cut.bytes = bytes.substr(0, size);
  if (size < pagedSize) cut.pagedSize = size;
  return cut;
}

std::string_view SearchText::Bytes(std::size_t at, std::size_t length, std::string& scratch) const {
  if (paged != nullptr) return paged->Bytes(at, length, pagedSize, scratch);
  return at < bytes.size() ? bytes.substr(at, length) : std::string_view();
}

namespace {

void Count(const SearchText& text, std::size_t bytes) {
  if (text.searched != nullptr) text.searched->bytes += bytes;
}

// Whether the text's header index can answer searches of key.
bool Indexable(const SearchText& text, std::string_view key) {
  return text.index != nullptr && HeadIndex::Indexes(key.size()) && key.starts_with(HeadOpening());
}

// The index a search of key goes through, or nullptr for a plain byte search.
const HeadIndex* IndexFor(const SearchText& text, std::string_view key) {
  if (!Indexable(text, key)) return nullptr;
  const HeadIndex* index = text.index->Index();
  return index != nullptr && index->Covers() ? index : nullptr;
}

// Whether two occurrences of key can overlap: some proper suffix of key is also its prefix.
bool CanOverlap(std::string_view key) {
  for (std::size_t shift = 1; shift < key.size(); ++shift) {
    if (key.substr(shift) == key.substr(0, key.size() - shift)) return true;
  }
  return false;
}

std::optional<std::size_t> PlainFind(const SearchText& text, std::size_t start, std::string_view key) {
  if (start > text.bytes.size()) return std::nullopt;
  const auto at = FindBytes(text.bytes, key, start, KeyProbe(key));
  const std::size_t looked = (at == std::string_view::npos ? text.bytes.size() : at + key.size()) - start;
  Count(text, looked);
  // Only the searches the index could have answered bring its building nearer.
  if (Indexable(text, key)) text.index->AddPlain(looked);
  return at == std::string_view::npos ? std::nullopt : std::optional<std::size_t>(at);
}

// A search of a paged text: from its key table where that knows the answer, else through its
// files.
std::optional<std::size_t> PagedFind(const SearchText& text, std::size_t start, std::string_view key) {
  if (const auto known = text.paged->keys().First(key, start, text.pagedSize)) {
    Count(text, key.size());
    return *known;
  }
  const auto at = text.paged->Find(key, start, text.pagedSize);
  if (start < text.pagedSize) Count(text, (at ? *at + key.size() : text.pagedSize) - start);
  return at;
}

}  // namespace

std::optional<std::size_t> FindKey(const SearchText& text, std::size_t start, std::string_view key) {
  if (key.empty()) return std::nullopt;
  if (text.paged != nullptr) return PagedFind(text, start, key);
  const HeadIndex* index = IndexFor(text, key);
  if (index == nullptr) return PlainFind(text, start, key);
  Count(text, key.size());
  return index->First(key, start, text.bytes.size());
}

KeyFirsts FindFirstKeys(const SearchText& text, std::size_t start, std::span<const std::string> keys,
                        std::size_t needed) {
  KeyFirsts firsts;
  if (keys.empty() || keys.size() > kMaxNeedles) return firsts;
  std::string_view needles[kMaxNeedles];
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].empty() || keys[i].size() != keys[0].size()) return firsts;
    needles[i] = keys[i];
  }
  needed = std::min(needed, keys.size());
  const auto settled = [&] {
    return std::all_of(firsts.begin(), firsts.begin() + static_cast<std::ptrdiff_t>(needed),
                       [](const std::optional<std::size_t>& at) { return at.has_value(); });
  };
  if (text.paged != nullptr || IndexFor(text, keys[0]) != nullptr || start > text.bytes.size()) {
    for (std::size_t i = 0; i < keys.size() && !(i >= needed && settled()); ++i) firsts[i] = FindKey(text, start, keys[i]);
    return firsts;
  }
  // One pass; a key found leaves the needles, and the pass ends once the needed keys are found.
  std::size_t keyOf[kMaxNeedles];  // the key of each needle still looked for
  std::size_t looking = keys.size();
  for (std::size_t i = 0; i < looking; ++i) keyOf[i] = i;
  std::size_t end = text.bytes.size();
  const std::size_t probe = KeysProbe(std::span<const std::string_view>(needles, keys.size()));
  for (std::size_t from = start; looking > 0;) {
    const auto found = FindAnyBytes(text.bytes, std::span(needles, looking), from, probe);
    if (!found) break;
    firsts[keyOf[found->needle]] = found->at;
    if (settled()) {
      end = found->at + keys[0].size();
      break;
    }
    --looking;
    for (std::size_t i = found->needle; i < looking; ++i) {
      needles[i] = needles[i + 1];
      keyOf[i] = keyOf[i + 1];
    }
    from = found->at + 1;
  }
  Count(text, end - start);
  if (Indexable(text, keys[0])) text.index->AddPlain(end - start);
  return firsts;
}

std::optional<KeyFound> FindPreferredKey(const SearchText& text, std::size_t start, std::span<const std::string> keys) {
  const KeyFirsts firsts = FindFirstKeys(text, start, keys, 1);
  for (std::size_t i = 0; i < keys.size() && i < kMaxNeedles; ++i) {
    if (firsts[i]) return KeyFound{i, *firsts[i]};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindLastKey(std::size_t start, const SearchText& text, std::string_view key) {
  if (text.paged != nullptr && !CanOverlap(key)) {
    if (const auto known = text.paged->keys().Last(key, start, text.pagedSize)) {
      Count(text, key.size());
      return *known;
    }
  }
  const HeadIndex* index = IndexFor(text, key);
  if (index != nullptr && !CanOverlap(key)) {
    // Occurrences of such a key never overlap, so the search from the byte after each one meets
    // every later one: the last is the last indexed position that fits in the bytes.
    Count(text, key.size());
    return index->Last(key, start, text.bytes.size());
  }
  std::optional<std::size_t> last;
  while (const auto found = FindKey(text, start, key)) {
    last = found;
    start = *found + key.size();
  }
  return last;
}

}  // namespace kovarine
