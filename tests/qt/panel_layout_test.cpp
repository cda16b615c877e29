#include <gtest/gtest.h>

#include <string>

#include "graph/panel_layout.h"

namespace kovarine {
namespace {

struct LayoutCase {
  int clientWidth, clientHeight;
  PanelLayout expected;
};

class PanelLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PanelLayouts, FollowTheWidthAndHeightRules) {
  const LayoutCase c = GetParam();
  EXPECT_EQ(DefaultPanelLayout(c.clientWidth, c.clientHeight), c.expected);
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
        LayoutCase{0, 0, PanelLayout{}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) {
      return "client" + std::to_string(param.param.clientWidth) + "x" + std::to_string(param.param.clientHeight);
    });

}  // namespace
}  // namespace kovarine
