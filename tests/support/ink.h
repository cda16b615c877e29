// Reading text back from a surface's pixels: the ink of a colour, moved to the origin, and split
// into bands of rows, so that a label drawn whole can be told from one cut off.
#pragma once

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/surface.h"

namespace kovarine::test {

using InkPoint = std::pair<int, int>;  // x, y

// The display scales the meter is drawn at.
inline constexpr double kScales[] = {1.0, 1.25, 1.5, 2.0};

// The pixels of the colour within columns [left, right) of the surface.
inline std::set<InkPoint> InkOf(const platform::Surface& surface, Rgb color, int left, int right) {
  std::set<InkPoint> ink;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, surface.Width()); ++x) {
      if (surface.GetPixel(x, y) == color) ink.insert({x, y});
    }
  }
  return ink;
}

// The pixels of the colour on the whole surface.
inline std::set<InkPoint> InkOf(const platform::Surface& surface, Rgb color) {
  return InkOf(surface, color, 0, surface.Width());
}

// The points moved so that the smallest x and the smallest y are 0.
inline std::set<InkPoint> Normalized(const std::set<InkPoint>& points) {
  int minX = 1 << 30, minY = 1 << 30;
  for (const auto& [x, y] : points) minX = std::min(minX, x), minY = std::min(minY, y);
  std::set<InkPoint> moved;
  for (const auto& [x, y] : points) moved.insert({x - minX, y - minY});
  return moved;
}

// The ink split into bands of rows with ink, separated by rows without.
inline std::vector<std::set<InkPoint>> RowBands(const std::set<InkPoint>& ink) {
  std::set<int> rows;
  for (const auto& point : ink) rows.insert(point.second);
  std::vector<std::set<InkPoint>> bands;
  int previous = -2;
  for (const int row : rows) {
    if (row != previous + 1) bands.emplace_back();
    for (const auto& point : ink) {
      if (point.second == row) bands.back().insert(point);
    }
    previous = row;
  }
  return bands;
}

// Whether one band of the ink, drawn from a column right of the surface's left edge, is exactly
// `expected` (normalized): a text drawn whole, with a blank column before it.
inline bool HasWholeBand(const std::set<InkPoint>& ink, const std::set<InkPoint>& expected) {
  for (const auto& band : RowBands(ink)) {
    int minX = 1 << 30;
    for (const auto& point : band) minX = std::min(minX, point.first);
    if (Normalized(band) == expected && minX > 0) return true;
  }
  return false;
}

}  // namespace kovarine::test
