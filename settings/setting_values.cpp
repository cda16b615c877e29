#include "settings/setting_values.h"

#include <charconv>
#include <cmath>

#include "base/rounding.h"
#include "base/text.h"

namespace kovarine {
namespace {

bool IsNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// The finite value of a decimal number text, or nothing. Words such as "inf" and "nan", which
// the library parser would take, and hexadecimal forms are refused.
std::optional<double> ParseDecimal(std::string_view text) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (!IsNumberCharacter(c)) return std::nullopt;
  }
  double value = 0.0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int32_t> ParseSettingInteger(std::string_view text) {
  const std::optional<double> value = ParseDecimal(text);
  if (!value) return std::nullopt;
  return RoundToInt32(*value);
}

std::optional<bool> ParseSettingTruth(std::string_view text) {
  const std::string_view word = TrimBlanks(text);
  if (EqualsIgnoreCase(word, "True")) return true;
  if (EqualsIgnoreCase(word, "False")) return false;
  const std::optional<double> value = ParseDecimal(word);
  if (!value) return std::nullopt;
  return *value != 0.0;
}

}  // namespace kovarine
