#include <gtest/gtest.h>

#include <string>

#include "graph/panel_layout.h"

namespace kovarine {
namespace {

struct LayoutCase {
  int clientWidth, clientHeight;
  PanelLayout expected;  // its border aside, which is the case's
  double scale = 1.0;
  int border = 2;  // the panel's border as the control has it, display pixels
};

// The design scaled: button size and the three buttons' left edges.
PanelLayout At(PanelLayout layout, int buttonSize, int leftButtonLeft, int rightButtonLeft, int posOptionLeft) {
  layout.buttonSize = buttonSize;
  layout.leftButtonLeft = leftButtonLeft;
  layout.rightButtonLeft = rightButtonLeft;
  layout.posOptionLeft = posOptionLeft;
  return layout;
}

class PanelLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PanelLayouts, FollowTheWidthAndHeightRules) {
  const LayoutCase c = GetParam();
  PanelLayout expected = c.expected;
  expected.border = c.border;
  EXPECT_EQ(DefaultPanelLayout(c.clientWidth, c.clientHeight, c.scale, c.border), expected);
}

// {viewWidth, viewHeight, innerWidth, innerHeight, grafLeft, grafWidth, grafHeight, buttonTop}
INSTANTIATE_TEST_SUITE_P(
    ClientAreas, PanelLayouts,
    ::testing::Values(
        // The default client area: the design's inner sizes of the meter.
        LayoutCase{338, 112, {338, 112, 334, 108, 112, 222, 108, 84}},
        // 224 pixels wide: 2 × 112 is not less, the widths stay as designed.
        LayoutCase{224, 112, {337, 112, 333, 108, 112, 218, 108, 84}},
        LayoutCase{225, 112, {225, 112, 221, 108, 112, 109, 108, 84}},
        // 68 pixels high: the heights and the buttons stay as designed.
        LayoutCase{338, 68, {338, 129, 334, 125, 112, 222, 105, 80}},
        LayoutCase{338, 69, {338, 69, 334, 65, 112, 222, 65, 70}},
        // Buttons: never above 70; below an inner height of 94 they follow the bottom edge.
        LayoutCase{338, 98, {338, 98, 334, 94, 112, 222, 94, 70}},
        LayoutCase{338, 99, {338, 99, 334, 95, 112, 222, 95, 71}},
        LayoutCase{338, 124, {338, 124, 334, 120, 112, 222, 120, 96}},
        // Minimized: nothing moves.
        LayoutCase{0, 0, {337, 129, 333, 125, 112, 218, 105, 80}},
        // The inner area is the outer less the border the control has, whatever its width.
        LayoutCase{338, 112, {338, 112, 336, 110, 112, 224, 110, 86}, 1.0, 1},
        LayoutCase{0, 0, {337, 129, 331, 123, 112, 218, 105, 80}, 1.0, 3},
        // At 200 %: every design pixel is two, the rules' limits too (2 × 224 = 448; 136; 188).
        LayoutCase{676, 224, At({676, 224, 668, 216, 224, 444, 216, 168}, 32, 16, 64, 112), 2.0, 4},
        LayoutCase{448, 224, At({674, 224, 666, 216, 224, 436, 216, 168}, 32, 16, 64, 112), 2.0, 4},
        LayoutCase{449, 224, At({449, 224, 441, 216, 224, 217, 216, 168}, 32, 16, 64, 112), 2.0, 4},
        LayoutCase{676, 136, At({676, 258, 668, 250, 224, 444, 210, 160}, 32, 16, 64, 112), 2.0, 4},
        LayoutCase{676, 137, At({676, 137, 668, 129, 224, 444, 129, 140}, 32, 16, 64, 112), 2.0, 4},
        // At 150 % and 125 %: rounded to whole pixels, halves away from zero (2 × 1.25 = 3).
        LayoutCase{507, 168, At({507, 168, 501, 162, 168, 333, 162, 126}, 24, 12, 48, 84), 1.5, 3},
        LayoutCase{423, 140, At({423, 140, 417, 134, 140, 277, 134, 104}, 20, 10, 40, 70), 1.25, 3}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) {
      return "client" + std::to_string(param.param.clientWidth) + "x" + std::to_string(param.param.clientHeight) +
             "at" + std::to_string(static_cast<int>(param.param.scale * 100)) + "border" +
             std::to_string(param.param.border);
    });

// A step starts from the panel as it stands, not from the design: a rule that does not apply
// leaves what an earlier step made.
TEST(ResizedPanelLayouts, ARuleThatDoesNotApplyKeepsWhatStands) {
  const PanelLayout wide = DefaultPanelLayout(500, 200, 1.0, 2);
  struct StepCase {
    int clientWidth, clientHeight;
    PanelLayout expected;
  };
  PanelLayout narrowed = wide;  // the width rule does not apply: the wide panel stays
  narrowed.viewHeight = 150;
  narrowed.innerHeight = 146;
  narrowed.grafHeight = 146;
  narrowed.buttonTop = 122;
  PanelLayout low = wide;  // the height rule does not apply: heights and buttons stay
  low.viewWidth = 400;
  low.innerWidth = 396;
  low.grafWidth = 284;
  const StepCase cases[] = {{200, 150, narrowed}, {400, 60, low}, {0, 0, wide}, {500, 200, wide}};
  for (const StepCase& c : cases) {
    EXPECT_EQ(ResizedPanelLayout(wide, c.clientWidth, c.clientHeight, 1.0), c.expected)
        << c.clientWidth << "x" << c.clientHeight;
  }
  // Buttons that stand where the design put them at 110 % stay there while the height rule does
  // not apply, and are set half a button apart once it does.
  const PanelLayout design = DesignPanelLayout(1.1, 2);
  EXPECT_EQ(ResizedPanelLayout(design, 372, 70, 1.1), DefaultPanelLayout(372, 70, 1.1, 2));
  EXPECT_EQ(ResizedPanelLayout(design, 372, 70, 1.1).leftButtonLeft, 9);
  EXPECT_EQ(ResizedPanelLayout(design, 372, 70, 1.1).rightButtonLeft, 35);
  const PanelLayout tall = ResizedPanelLayout(design, 372, 123, 1.1);
  EXPECT_EQ(tall.leftButtonLeft, 9);
  EXPECT_EQ(tall.rightButtonLeft, 36);
  EXPECT_EQ(tall.posOptionLeft, 63);
}

}  // namespace
}  // namespace kovarine
