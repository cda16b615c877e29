// Colours as RGB triples, and the few the meter draws with.
#pragma once

#include <cstdint>

namespace kovarine {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kBrightGreen{0, 255, 0};
inline constexpr Rgb kMediumGreen{0, 127, 0};
inline constexpr Rgb kDarkGreen{0, 63, 0};

}  // namespace kovarine
