// The surface contract's rule for wide pens, checked on any surface: a pen w pixels wide covers
// the w × w pixels from each point of its line rightwards and downwards, as a box widened by
// w − 1 does, for every scale and both pen widths; a circle's outline stands around those pixels
// of its centre the same way.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "platform/scale.h"
#include "platform/surface.h"
#include "tests/support/ink.h"

namespace kovarine::test {

using MakeSurface = std::function<std::unique_ptr<platform::Surface>(int width, int height, double scale)>;

inline void ExpectWidePensOnTheBoxGrid(const MakeSurface& make) {
  constexpr Rgb kPen{200, 100, 50};
  for (const double scale : kScales) {
    for (const int designWidth : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", pen of " << designWidth << " design pixels");
      const int w = platform::ScaleLineWidth(designWidth, scale);
      std::set<int> across;
      for (int i = 0; i < w; ++i) across.insert(6 + i);
      const platform::Pen pen{kPen, platform::LineStyle::Solid, designWidth};

      // A horizontal line at y = 6 and a vertical one at x = 6: their middle column and row.
      const auto horizontal = make(30, 30, scale);
      horizontal->DrawLine(4, 6, 16, 6, pen);
      const auto vertical = make(30, 30, scale);
      vertical->DrawLine(6, 4, 6, 16, pen);
      std::set<int> rows;
      std::set<int> columns;
      for (const auto& [x, y] : InkOf(*horizontal, kPen)) {
        if (x == 10) rows.insert(y);
      }
      for (const auto& [x, y] : InkOf(*vertical, kPen)) {
        if (y == 10) columns.insert(x);
      }
      EXPECT_EQ(rows, across) << "the rows of a horizontal line at 6";
      EXPECT_EQ(columns, across) << "the columns of a vertical line at 6";

      // A pen of one design pixel ends square: the line is exactly the widened box.
      if (designWidth == 1) {
        const auto box = make(30, 30, scale);
        box->DrawBox(4, 6, 16 + w - 1, 6 + w - 1, kPen, true);
        EXPECT_EQ(InkOf(*horizontal, kPen), InkOf(*box, kPen));
        const auto upright = make(30, 30, scale);
        upright->DrawBox(6, 4, 6 + w - 1, 16 + w - 1, kPen, true);
        EXPECT_EQ(InkOf(*vertical, kPen), InkOf(*upright, kPen));
      }
    }
  }
}

// A circle of radius r around (c, c) with an outline w pixels wide reaches from c − r to
// c + r + w − 1 across and down, as the w × w pixels of its centre widen it: at scale 2 the
// circle of a doubled radius around a doubled centre spans the doubled pixels of scale 1.
inline void ExpectCirclesOnTheBoxGrid(const MakeSurface& make) {
  constexpr Rgb kOutline{200, 100, 50};
  constexpr Rgb kFill{20, 140, 60};
  for (const double scale : kScales) {
    for (const int radius : {2, 3, 6}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", radius " << radius);
      const int w = platform::ScaleLineWidth(1, scale);
      const auto surface = make(32, 32, scale);
      surface->DrawCircle(15, 15, radius, kOutline, kFill);
      int left = 99, right = -1, top = 99, bottom = -1;
      for (const Rgb color : {kOutline, kFill}) {
        for (const auto& [x, y] : InkOf(*surface, color)) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
      EXPECT_EQ(left, 15 - radius);
      EXPECT_EQ(right, 15 + radius + w - 1);
      EXPECT_EQ(top, 15 - radius);
      EXPECT_EQ(bottom, 15 + radius + w - 1);
    }
  }
}

}  // namespace kovarine::test
