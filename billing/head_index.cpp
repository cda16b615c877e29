#include "billing/head_index.h"

#include <algorithm>
#include <functional>

#include "billing/report_format.h"

namespace kovarine {
namespace {

// Every position of opening in bytes, overlapping ones included.
std::vector<std::size_t> FindOpenings(std::string_view bytes, std::string_view opening) {
  std::vector<std::size_t> openings;
  for (auto at = bytes.find(opening); at != std::string_view::npos; at = bytes.find(opening, at + 1)) {
    openings.push_back(at);
  }
  return openings;
}

}  // namespace

std::size_t HeadIndex::KeyHash::operator()(std::string_view key) const {
  // Every indexed key starts with the same opening: only the bytes after it tell keys apart.
  const std::size_t skip = std::min(key.size(), HeadOpening().size());
  return std::hash<std::string_view>()(key.substr(skip));
}


// Appends at to the positions of the key that stands there. Runs of headers with one key are
// common (the reports of one month), so the key of the last header is tried before the map.
void HeadIndex::Add(KeyMap& keys, Run& last, std::string_view key, std::size_t at) {
  if (last.positions == nullptr || key != last.key) {
    last.key = key;
    last.positions = &keys[key];
  }
  last.positions->push_back(at);
}

HeadIndex::HeadIndex(std::string_view bytes) : openings_(FindOpenings(bytes, HeadOpening())) {
  Run lastMonth;
  Run lastYear;
  for (const std::size_t at : openings_) {
    if (at + kYearKeyBytes > bytes.size()) break;
    Add(yearKeys_, lastYear, bytes.substr(at, kYearKeyBytes), at);
    if (at + kMonthKeyBytes <= bytes.size()) Add(monthKeys_, lastMonth, bytes.substr(at, kMonthKeyBytes), at);
  }
}

std::span<const std::size_t> HeadIndex::Positions(std::string_view key) const {
  const KeyMap& keys = key.size() == kMonthKeyBytes ? monthKeys_ : yearKeys_;
  const auto it = keys.find(key);
  if (it == keys.end()) return {};
  return it->second;
}

}  // namespace kovarine
