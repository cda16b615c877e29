// The view panel drawn on a real surface and read back from its pixels, for the Qt and the GDI
// suites alike: the panel at the default client area and a display scale, the states whose texts
// are the panel's longest, the year graph's month numbers' spacing, and the runs of line and box
// colours along a row or a column, to compare a drawing at scale 2 with the one at scale 1.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "graph/axis_view.h"
#include "graph/canvas.h"
#include "graph/canvas_scale.h"
#include "graph/graf_view.h"
#include "graph/graph_state.h"
#include "graph/panel_layout.h"
#include "graph/view_panel.h"
#include "platform/scale.h"
#include "tests/support/ink.h"

namespace kovarine::test {

// The meter's view panel at its default client area, 338 × 112 design pixels, with a border of
// two design pixels, at the scale, over pictures made from (left, top, width, height, scale).
inline constexpr int kPanelBorder = 2;
template <class Picture>
struct InkPanel {
  explicit InkPanel(double scale)
      : layout(DefaultPanelLayout(platform::ScalePixels(338, scale), platform::ScalePixels(112, scale), scale,
                                  platform::ScalePixels(kPanelBorder, scale))),
        picView(0, 0, layout.innerWidth, layout.innerHeight, scale),
        picGraf(layout.grafLeft, 0, layout.grafWidth, layout.grafHeight, scale),
        picPosOption(layout.posOptionLeft, layout.buttonTop, layout.buttonSize, layout.buttonSize, scale) {}
  const PanelLayout layout;
  Picture picView;
  Picture picGraf;
  Picture picPosOption;
  ViewPanel view{picView, picGraf, picPosOption};
};

// A running November 2020 of ten report days on the plan, reaching `minutes` on the 10th.
inline GraphState RunningMonthState(const std::string& plan, std::int32_t minutes) {
  GraphState state;
  state.ViewMode = 1;
  state.ViewDate = Date{2020, 11, 10, 12, 0, 0};
  for (int day = 1; day <= 10; ++day) {
    state.table.records[static_cast<std::size_t>(day - 1)] =
        UsageRecord{false, Date{2020, 11, day, 0, 0, 0}, plan, day * 3, minutes * day / 10};
  }
  state.table.DatCount = 10;
  return state;
}

// The twelve final months of 2020, `minutes` in all, shared out as evenly as whole minutes allow.
inline GraphState FinalYearState(std::int32_t minutes) {
  GraphState state;
  state.ViewMode = 0;
  state.ViewDate = Date{2020, 6, 1, 0, 0, 0};
  for (int month = 1; month <= 12; ++month) {
    const std::int32_t share = month == 12 ? minutes - 11 * (minutes / 12) : minutes / 12;
    state.table.records[static_cast<std::size_t>(month - 1)] =
        UsageRecord{true, Date{2020, month, 1, 0, 0, 0}, "10時間コース", 40, share};
  }
  state.table.DatCount = 12;
  return state;
}

// The rightmost column of the panel's text lines' ink (cyan and yellow); −1 without any.
inline int TextInkRight(const platform::Surface& picView) {
  int right = -1;
  for (const Rgb color : {kCyan, kYellow}) {
    for (const auto& point : InkOf(picView, color)) right = std::max(right, point.first);
  }
  return right;
}

inline int RoundedPixel(double pixel) { return static_cast<int>(std::floor(pixel + 0.5)); }

struct LabelSpacing {
  int narrowestGapBetween = -1;  // blank columns between one month number's ink and the next one's
  int widestGapInside = 0;       // blank columns within one number's ink
  int labelsWithInk = 0;
};

// The year graph's month numbers on its canvas, drawn with `scale` and the axis maximum
// `axisMins`: the cyan ink right of x = 0 and below the zero line, each column given to the
// month whose centre (x = month − 0.5) is nearest.
inline LabelSpacing MonthNumberSpacing(const platform::Surface& picGraf, const CanvasScale& scale,
                                       std::int32_t axisMins) {
  constexpr int kMonths = 12;
  std::vector<std::set<int>> columns(kMonths);
  const int zeroRow = RoundedPixel(scale.ToPixelY(axisMins));
  for (const auto& [x, y] : InkOf(picGraf, kCyan, RoundedPixel(scale.ToPixelX(0.0)), picGraf.Width())) {
    if (y <= zeroRow) continue;
    int nearest = 0;
    for (int month = 1; month < kMonths; ++month) {
      if (std::fabs(scale.ToPixelX(month + 0.5) - x) < std::fabs(scale.ToPixelX(nearest + 0.5) - x)) nearest = month;
    }
    columns[static_cast<std::size_t>(nearest)].insert(x);
  }
  LabelSpacing spacing;
  for (std::size_t month = 0; month < columns.size(); ++month) {
    const std::set<int>& ink = columns[month];
    if (ink.empty()) continue;
    ++spacing.labelsWithInk;
    for (auto next = std::next(ink.begin()); next != ink.end(); ++next) {
      spacing.widestGapInside = std::max(spacing.widestGapInside, *next - *std::prev(next) - 1);
    }
    if (month + 1 < columns.size() && !columns[month + 1].empty()) {
      const int gap = *columns[month + 1].begin() - *ink.rbegin() - 1;
      spacing.narrowestGapBetween = spacing.narrowestGapBetween < 0 ? gap : std::min(spacing.narrowestGapBetween, gap);
    }
  }
  return spacing;
}

// Month numbers read apart: all twelve inked, each separated from the next by at least three
// blank columns and by more than the widest gap inside any of them.
inline ::testing::AssertionResult MonthNumbersStandApart(const LabelSpacing& spacing) {
  if (spacing.labelsWithInk == 12 && spacing.narrowestGapBetween >= 3 &&
      spacing.narrowestGapBetween > spacing.widestGapInside) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << spacing.labelsWithInk << " numbers inked; " << spacing.narrowestGapBetween
                                       << " blank columns between two against " << spacing.widestGapInside
                                       << " inside one";
}

// At the scale, a 130-hour axis labels its line of 114 hours with all three digits and a blank
// column before them, left of the plot's x = 0.
template <class Picture>
void ExpectWholeHourLabel(double scale) {
  InkPanel<Picture> panel(scale);
  GraphState state = RunningMonthState("10時間コース", 600);
  state.axis = AxisSettings{2, 130 * 60, false};
  GrafView(state, panel.view);
  ASSERT_EQ(state.GrafAxisMins, 7800);
  const int labelColumn = RoundedPixel(state.grafScale.ToPixelX(0.0));
  ASSERT_GT(labelColumn, 0);

  Picture alone(0, 0, 160, 60, scale);
  alone.surface().DrawText(20, 5, "114", kCyan, kViewFont);
  const std::set<InkPoint> expected = Normalized(InkOf(alone.surface(), kCyan));
  ASSERT_FALSE(expected.empty());
  const std::set<InkPoint> labels = InkOf(panel.picGraf.surface(), kCyan, 0, labelColumn);
  EXPECT_TRUE(HasWholeBand(labels, expected))
      << "none of the " << RowBands(labels).size() << " labels is \"114\" with a blank column before it";
}

// A state whose text lines are among the panel's longest.
struct StripCase {
  const char* name;
  GraphState state;
};

inline void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

inline std::vector<StripCase> LongestLineCases() {
  return {StripCase{"plan_and_usage_of_153_hours", RunningMonthState("10時間コース", 153 * 60 + 46)},
          StripCase{"three_digit_plan", RunningMonthState("150時間コース", 99 * 60)},
          StripCase{"year_of_308_hours", FinalYearState(308 * 60 + 20)},
          StripCase{"year_of_1211_hours", FinalYearState(1211 * 60 + 48)}};
}

// The panel's text lines of the state drawn at the scale: none of their ink lies under the
// canvas, whose label column starts at its left edge, and the longest fills most of the strip.
template <class Picture>
void ExpectTextInsideStrip(GraphState state, double scale) {
  InkPanel<Picture> panel(scale);
  GrafView(state, panel.view);
  const platform::Surface& view = panel.picView.surface();
  ASSERT_GT(InkOf(view, kCyan).size(), 100u * static_cast<std::size_t>(scale * scale));
  const int right = TextInkRight(view);
  EXPECT_LT(right, panel.layout.grafLeft) << "text ink reaches x " << right;
  EXPECT_GT(right, panel.layout.grafLeft - platform::ScalePixels(30, scale))
      << "the longest line fills most of the strip";
}

// The year graph's month numbers at the scale, on a year whose total is the longest line: "10",
// "11" and "12" read as three numbers.
template <class Picture>
void ExpectMonthNumbersApart(double scale) {
  InkPanel<Picture> panel(scale);
  GraphState state = FinalYearState(1211 * 60 + 48);
  GrafView(state, panel.view);
  EXPECT_TRUE(MonthNumbersStandApart(MonthNumberSpacing(panel.picGraf.surface(), state.grafScale, state.GrafAxisMins)));
}

// A stretch of pixels of one colour along a row or a column, first and last included.
struct Run {
  Rgb color;
  int first = 0;
  int last = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Run& run) {
  return os << "(" << int(run.color.r) << "," << int(run.color.g) << "," << int(run.color.b) << ") " << run.first
            << ".." << run.last;
}

// The runs of the colours along row y (horizontal = true, over x) or column x (over y).
inline std::vector<Run> RunsAlong(const platform::Surface& surface, bool horizontal, int at,
                                  std::initializer_list<Rgb> colours) {
  std::vector<Run> runs;
  const int length = horizontal ? surface.Width() : surface.Height();
  for (int i = 0; i < length; ++i) {
    const Rgb pixel = horizontal ? surface.GetPixel(i, at) : surface.GetPixel(at, i);
    if (std::find(colours.begin(), colours.end(), pixel) == colours.end()) continue;
    if (!runs.empty() && runs.back().color == pixel && runs.back().last == i - 1) {
      runs.back().last = i;
    } else {
      runs.push_back(Run{pixel, i, i});
    }
  }
  return runs;
}

// Whether the runs drawn at scale 2 are those of scale 1 doubled, within a pixel: the same colours
// in the same order, each starting at twice its place and ending at twice its last pixel plus one
// (a pixel of scale 1 is two of scale 2).
inline ::testing::AssertionResult AtTwiceTheirPlaces(const std::vector<Run>& single, const std::vector<Run>& doubled) {
  auto listed = [](const std::vector<Run>& runs) {
    std::ostringstream os;
    for (const Run& run : runs) os << " " << run;
    return os.str();
  };
  bool same = single.size() == doubled.size();
  for (std::size_t i = 0; same && i < single.size(); ++i) {
    same = single[i].color == doubled[i].color && std::abs(doubled[i].first - 2 * single[i].first) <= 1 &&
           std::abs(doubled[i].last - (2 * single[i].last + 1)) <= 1;
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at 1:" << listed(single) << "\nat 2:" << listed(doubled);
}

// A year of eleven final months of 100 hours and a December running on the 20th with as much
// (projected to 155 hours), in the style, on a fixed axis of 250 hours: bars of one height, the
// average line along their tops, and December's projection between two grid lines.
inline GraphState GridYearState(int grafType) {
  GraphState state = FinalYearState(12 * 6000);
  state.table.records[11].isFinal = false;
  state.table.records[11].date = Date{2020, 12, 20, 0, 0, 0};
  state.GrafType = grafType;
  state.axis = AxisSettings{2, 250 * 60, false};
  return state;
}

// The year graph of the state drawn at scales 1 and 2 on panels of Picture: along a row between
// the zero line and the first grid line above it (the column lines, the bars' edges and 3-D
// faces) and along columns left of January's bar (the grid lines) and through every bar's centre
// (the bars' and the projection's top and bottom edges), the drawing at 2 is the one at 1 doubled.
template <class Picture>
void ExpectYearGraphDoubledAtScale2(const GraphState& state) {
  InkPanel<Picture> one(1.0);
  InkPanel<Picture> two(2.0);
  GraphState atOne = state;
  GraphState atTwo = state;
  GrafView(atOne, one.view);
  GrafView(atTwo, two.view);
  ASSERT_EQ(atOne.GrafAxisMins, atTwo.GrafAxisMins);
  const double f = atOne.GrafAxisMins;
  Canvas probe(one.picGraf.surface());
  probe.SetScale(atOne.grafScale);
  const GridSteps steps = ComputeGridSteps(atOne.GrafAxisMins, probe.TextHeight("W"));

  const platform::Surface& graf1 = one.picGraf.surface();
  const platform::Surface& graf2 = two.picGraf.surface();
  const CanvasScale& scale1 = atOne.grafScale;
  const CanvasScale& scale2 = atTwo.grafScale;
  const double row = f - static_cast<double>(steps.grid) / 2.0;
  EXPECT_TRUE(AtTwiceTheirPlaces(
      RunsAlong(graf1, true, RoundedPixel(scale1.ToPixelY(row)), {kBrightGreen, kMediumGreen, kDarkGreen}),
      RunsAlong(graf2, true, RoundedPixel(scale2.ToPixelY(row)), {kBrightGreen, kMediumGreen, kDarkGreen})))
      << "along the row at " << row << " minutes";
  // The dotted average line (bright green) is left out where the bars do not cover it.
  EXPECT_TRUE(AtTwiceTheirPlaces(RunsAlong(graf1, false, RoundedPixel(scale1.ToPixelX(0.15)), {kMediumGreen, kDarkGreen}),
                                 RunsAlong(graf2, false, RoundedPixel(scale2.ToPixelX(0.15)), {kMediumGreen, kDarkGreen})))
      << "along the grid left of January's bar";
  for (int month = 1; month <= 12; ++month) {
    const double x = month - 0.5;
    EXPECT_TRUE(AtTwiceTheirPlaces(
        RunsAlong(graf1, false, RoundedPixel(scale1.ToPixelX(x)), {kBrightGreen, kMediumGreen, kDarkGreen}),
        RunsAlong(graf2, false, RoundedPixel(scale2.ToPixelX(x)), {kBrightGreen, kMediumGreen, kDarkGreen})))
        << "through the bar of month " << month;
  }
}

}  // namespace kovarine::test
