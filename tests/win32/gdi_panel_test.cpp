// The view panel drawn with GDI and the face Wine draws "MS UI Gothic" with: a 130-hour axis
// labels its line of 114 hours with all three digits, and the panel's longest lines end inside
// the 112-pixel text strip, at 96 and at 192 dots per inch.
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

// The meter's view panel at its default client area, 338 × 112 design pixels, at the scale.
struct Panel {
  explicit Panel(double scale)
      : layout(DefaultPanelLayout(ScalePixels(338, scale), ScalePixels(112, scale), scale)),
        picView(0, 0, layout.innerWidth, layout.innerHeight, scale),
        picGraf(layout.grafLeft, 0, layout.grafWidth, layout.grafHeight, scale),
        picPosOption(layout.posOptionLeft, layout.buttonTop, layout.buttonSize, layout.buttonSize, scale) {}
  const PanelLayout layout;
  GdiPicture picView;
  GdiPicture picGraf;
  GdiPicture picPosOption;
  ViewPanel view{picView, picGraf, picPosOption};
};

// A running November 2020 of ten report days on the plan, reaching `minutes` on the 10th.
GraphState MonthState(const std::string& plan, std::int32_t minutes) {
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

TEST(GdiPanel, AHundredAndThirtyHourAxisDrawsItsThreeDigitLabelWhole) {
  for (const double scale : {1.0, 2.0}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    Panel panel(scale);
    GraphState state = MonthState("10時間コース", 600);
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
  for (const double scale : {1.0, 2.0}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    Panel panel(scale);
    GraphState state = MonthState("10時間コース", 153 * 60 + 46);
    GrafView(state, panel.view);
    const Surface& view = panel.picView.surface();
    std::set<test::InkPoint> text = test::InkOf(view, kCyan, 0, view.Width());
    const std::set<test::InkPoint> yellow = test::InkOf(view, kYellow, 0, view.Width());
    text.insert(yellow.begin(), yellow.end());
    ASSERT_GT(text.size(), 100u);
    int right = 0;
    for (const auto& point : text) right = std::max(right, point.first);
    EXPECT_LT(right, panel.layout.grafLeft) << "text ink reaches x " << right;
  }
}

}  // namespace
}  // namespace kovarine::platform
