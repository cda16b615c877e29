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

// The design scaled: button size and the position-option button's left edge.
PanelLayout At(PanelLayout layout, int buttonSize, int posOptionLeft) {
  layout.buttonSize = buttonSize;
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
        LayoutCase{676, 224, At({676, 224, 668, 216, 224, 444, 216, 168}, 32, 112), 2.0, 4},
        LayoutCase{448, 224, At({674, 224, 666, 216, 224, 436, 216, 168}, 32, 112), 2.0, 4},
        LayoutCase{449, 224, At({449, 224, 441, 216, 224, 217, 216, 168}, 32, 112), 2.0, 4},
        LayoutCase{676, 136, At({676, 258, 668, 250, 224, 444, 210, 160}, 32, 112), 2.0, 4},
        LayoutCase{676, 137, At({676, 137, 668, 129, 224, 444, 129, 140}, 32, 112), 2.0, 4},
        // At 150 % and 125 %: rounded to whole pixels, halves away from zero (2 × 1.25 = 3).
        LayoutCase{507, 168, At({507, 168, 501, 162, 168, 333, 162, 126}, 24, 84), 1.5, 3},
        LayoutCase{423, 140, At({423, 140, 417, 134, 140, 277, 134, 104}, 20, 70), 1.25, 3}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) {
      return "client" + std::to_string(param.param.clientWidth) + "x" + std::to_string(param.param.clientHeight) +
             "at" + std::to_string(static_cast<int>(param.param.scale * 100)) + "border" +
             std::to_string(param.param.border);
    });

}  // namespace
}  // namespace kovarine
