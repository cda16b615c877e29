// The view panel drawn with GDI and the face Wine draws "MS UI Gothic" with, at 96, 120, 144 and
// 192 dots per inch: a 130-hour axis labels its line of 114 hours with all three digits, the
// panel's longest lines end inside the 112-pixel text strip, the year graph's month numbers stand
// apart, and at 192 lines and boxes lie where they lie at 96, doubled.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "graph/canvas.h"
#include "graph/graf_view.h"
#include "graph/panel_layout.h"
#include "graph/view_panel.h"
#include "platform/scale.h"
#include "platform/win32/gdi_surface.h"
#include "tests/support/ink.h"
#include "tests/support/panel_ink.h"

namespace kovarine::platform {
namespace {

// A picture control over a GdiSurface, without a window.
class GdiPicture final : public PictureControl {
 public:
  GdiPicture(int left, int top, int width, int height, double scale)
      : surface_(width, height, scale), left_(left), top_(top) {}
  Surface& surface() override { return surface_; }
  const Surface& surface() const override { return surface_; }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  bool IsVisible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void Repaint() override {}

 private:
  GdiSurface surface_;
  int left_;
  int top_;
  bool visible_ = true;
};

using Panel = test::InkPanel<GdiPicture>;
using test::FinalYearState;
using test::RunningMonthState;

// The display scales the meter is drawn at.
constexpr double kScales[] = {1.0, 1.25, 1.5, 2.0};

TEST(GdiPanel, AHundredAndThirtyHourAxisDrawsItsThreeDigitLabelWhole) {
  for (const double scale : kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    Panel panel(scale);
    GraphState state = RunningMonthState("10時間コース", 600);
    state.axis = AxisSettings{2, 130 * 60, false};
    GrafView(state, panel.view);
    ASSERT_EQ(state.GrafAxisMins, 7800);
    Canvas probe(panel.picGraf.surface());
    probe.SetScale(state.grafScale);
    const int labelColumn = probe.PixelX(0.0);
    ASSERT_GT(labelColumn, 0);

    GdiSurface alone(160, 60, scale);
    alone.DrawText(20, 5, "114", kCyan, kViewFont);
    const std::set<test::InkPoint> expected = test::Normalized(test::InkOf(alone, kCyan, 0, alone.Width()));
    ASSERT_FALSE(expected.empty());
    const std::set<test::InkPoint> labels = test::InkOf(panel.picGraf.surface(), kCyan, 0, labelColumn);
    EXPECT_TRUE(test::HasWholeBand(labels, expected))
        << "none of the " << test::RowBands(labels).size() << " labels is \"114\" with a blank column before it";
  }
}

TEST(GdiPanel, TheLongestLinesEndInsideTheTextStrip) {
  const GraphState states[] = {RunningMonthState("10時間コース", 153 * 60 + 46), RunningMonthState("150時間コース", 99 * 60),
                               FinalYearState(308 * 60 + 20), FinalYearState(1211 * 60 + 48)};
  for (const double scale : kScales) {
    for (GraphState state : states) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", " << (state.ViewMode == 0 ? "year" : "month"));
      Panel panel(scale);
      GrafView(state, panel.view);
      const Surface& view = panel.picView.surface();
      ASSERT_GT(test::InkOf(view, kCyan, 0, view.Width()).size(), 100u);
      const int right = test::TextInkRight(view);
      EXPECT_LT(right, panel.layout.grafLeft) << "text ink reaches x " << right;
      EXPECT_GT(right, panel.layout.grafLeft - ScalePixels(30, scale)) << "the longest line fills most of the strip";
    }
  }
}

TEST(GdiPanel, TheMonthNumbersStandApartAtEveryScale) {
  for (const double scale : kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    Panel panel(scale);
    GraphState state = FinalYearState(1211 * 60 + 48);
    GrafView(state, panel.view);
    EXPECT_TRUE(test::MonthNumbersStandApart(
        test::MonthNumberSpacing(panel.picGraf.surface(), state.grafScale, state.GrafAxisMins)));
  }
}

TEST(GdiPanel, TheYearGraphAtScale2IsTheOneAtScale1Doubled) {
  for (const int grafType : {0, 1}) {
    SCOPED_TRACE(grafType == 0 ? "flat" : "3-D");
    test::ExpectYearGraphDoubledAtScale2<GdiPicture>(test::GridYearState(grafType));
  }
}

}  // namespace
}  // namespace kovarine::platform
