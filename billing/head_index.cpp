#include "billing/head_index.h"

#include <cstring>

#include "billing/report_format.h"

namespace kovarine {
namespace {

// Every position of opening in bytes, overlapping ones included.
std::vector<std::size_t> FindOpenings(std::string_view bytes, std::string_view opening) {
  std::vector<std::size_t> openings;
  if (opening.empty() || bytes.size() < opening.size()) return openings;
  const char first = opening.front();
  const char* const begin = bytes.data();
  const char* const last = begin + (bytes.size() - opening.size());  // the last place one fits
  for (const char* at = begin; at <= last;) {
    const void* hit = std::memchr(at, first, static_cast<std::size_t>(last - at) + 1);
    if (hit == nullptr) break;
    const char* const candidate = static_cast<const char*>(hit);
    if (std::memcmp(candidate + 1, opening.data() + 1, opening.size() - 1) == 0) {
      openings.push_back(static_cast<std::size_t>(candidate - begin));
    }
    at = candidate + 1;
  }
  return openings;
}

}  // namespace

HeadIndex::HeadIndex(std::string_view bytes) : openings_(FindOpenings(bytes, HeadOpening())) {
  for (const std::size_t at : openings_) {
    if (at + kYearKeyBytes > bytes.size()) break;
    yearKeys_[bytes.substr(at, kYearKeyBytes)].push_back(at);
    if (at + kMonthKeyBytes <= bytes.size()) monthKeys_[bytes.substr(at, kMonthKeyBytes)].push_back(at);
  }
}

std::span<const std::size_t> HeadIndex::Positions(std::string_view key) const {
  const KeyMap& keys = key.size() == kMonthKeyBytes ? monthKeys_ : yearKeys_;
  const auto it = keys.find(key);
  if (it == keys.end()) return {};
  return it->second;
}

}  // namespace kovarine
