// The user-interface font against the view panel's design: the face chosen, the hour labels
// within their margin left of the plot, and the panel's longest text lines within the text strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graph/canvas.h"
#include "graph/graf_view.h"
#include "graph/panel_layout.h"
#include "graph/view_panel.h"
#include "platform/qt/qimage_picture.h"
#include "platform/qt/ui_font.h"
#include "platform/scale.h"
#include "tests/support/ink.h"
#include "tests/support/panel_ink.h"

namespace kovarine {
namespace {

using platform::QImagePicture;
using platform::QImageSurface;
using platform::Surface;

using Point = test::InkPoint;
using test::InkOf;
using test::Normalized;

// The display scales the meter is drawn at.
constexpr double kScales[] = {1.0, 1.25, 1.5, 2.0};

using Panel = test::InkPanel<QImagePicture>;
using test::FinalYearState;
using test::RunningMonthState;

TEST(UiFont, IsTheProportionalGothicTheStripIsMadeFor) {
  EXPECT_EQ(platform::UiFontFamily(), QStringLiteral("Ume UI Gothic")) << "scripts/setup installs it";
  EXPECT_EQ(platform::UiFontNote(), "");
  // Proportional: "W" is wider than a digit, and 3.5 "W" widths hold three digits and a blank.
  QImageSurface surface(1, 1);
  const int w = surface.MeasureText("W", kViewFont).width;
  EXPECT_GT(w, surface.MeasureText("1", kViewFont).width);
  EXPECT_GE(3.5 * w, surface.MeasureText("114 ", kViewFont).width);
  EXPECT_EQ(surface.MeasureText("W", kViewFont).height, 12) << "the design's 12-pixel line at 9 points";
}

// At the scale, a 130-hour axis labels its line of 114 hours with all three digits and a blank
// column before them.
void ExpectWholeLabel(double scale) {
  Panel panel(scale);
  GraphState state = RunningMonthState("10時間コース", 600);
  state.axis = AxisSettings{2, 130 * 60, false};
  GrafView(state, panel.view);
  ASSERT_EQ(state.GrafAxisMins, 7800);

  // The label column: the canvas left of the plot's x = 0.
  const Surface& graf = panel.picGraf.surface();
  Canvas probe(panel.picGraf.surface());
  probe.SetScale(state.grafScale);
  const int labelColumn = probe.PixelX(0.0);
  ASSERT_GT(labelColumn, 0);

  QImageSurface alone(160, 60, scale);
  alone.DrawText(20, 5, "114", kCyan, kViewFont);
  const std::set<Point> expected = Normalized(InkOf(alone, kCyan, 0, alone.Width()));
  ASSERT_FALSE(expected.empty());
  const std::set<Point> labels = InkOf(graf, kCyan, 0, labelColumn);
  EXPECT_TRUE(test::HasWholeBand(labels, expected))
      << "none of the " << test::RowBands(labels).size() << " labels is \"114\" with a blank column before it";
}

TEST(UiFont, AHundredAndThirtyHourAxisDrawsItsThreeDigitLabelWhole) {
  for (const double scale : kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    ExpectWholeLabel(scale);
  }
}

struct StripCase {
  const char* name;
  GraphState state;
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

// The panel's text lines of the state drawn at the scale: none of their ink lies under the
// canvas, whose label column starts at its left edge.
void ExpectInsideStrip(GraphState state, double scale) {
  Panel panel(scale);
  GrafView(state, panel.view);
  const Surface& view = panel.picView.surface();
  ASSERT_GT(InkOf(view, kCyan, 0, view.Width()).size(), 100u * static_cast<std::size_t>(scale * scale));
  const int right = test::TextInkRight(view);
  EXPECT_LT(right, panel.layout.grafLeft) << "text ink reaches x " << right;
  EXPECT_GT(right, panel.layout.grafLeft - platform::ScalePixels(30, scale))
      << "the longest line fills most of the strip";
}

class PanelLines : public ::testing::TestWithParam<StripCase> {};

TEST_P(PanelLines, EndInsideTheTextStripAtEveryScale) {
  for (const double scale : kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    ExpectInsideStrip(GetParam().state, scale);
  }
}

INSTANTIATE_TEST_SUITE_P(
    LongestLines, PanelLines,
    ::testing::Values(StripCase{"plan_and_usage_of_153_hours", RunningMonthState("10時間コース", 153 * 60 + 46)},
                      StripCase{"three_digit_plan", RunningMonthState("150時間コース", 99 * 60)},
                      StripCase{"year_of_308_hours", FinalYearState(308 * 60 + 20)},
                      StripCase{"year_of_1211_hours", FinalYearState(1211 * 60 + 48)}),
    [](const ::testing::TestParamInfo<StripCase>& param) { return std::string(param.param.name); });

// The year graph's month numbers at every scale, on a year whose total is the longest line: "10",
// "11" and "12" read as three numbers.
TEST(UiFont, TheMonthNumbersStandApartAtEveryScale) {
  for (const double scale : kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    Panel panel(scale);
    GraphState state = FinalYearState(1211 * 60 + 48);
    GrafView(state, panel.view);
    EXPECT_TRUE(test::MonthNumbersStandApart(
        test::MonthNumberSpacing(panel.picGraf.surface(), state.grafScale, state.GrafAxisMins)));
  }
}

}  // namespace
}  // namespace kovarine
