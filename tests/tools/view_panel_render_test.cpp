// The report's picture lays the panel out for the edge the platform draws: with the design's
// border scaled it is the resize step's own layout, and with a narrower edge (Wine's two pixels at
// every density) the inner area, the canvas and the buttons' row follow the edge as the meter's
// picture control makes them follow it.
#include "tools/report/view_panel_render.h"

#include <gtest/gtest.h>

namespace kovarine::report {
namespace {

struct AreaCase {
  int width;
  int height;
  double scale;
};

// Client areas at each scale: the default, larger in both, and too small for either rule.
constexpr AreaCase kAreas[] = {{338, 112, 1.0}, {423, 140, 1.25}, {507, 168, 1.5}, {676, 224, 2.0},
                               {720, 240, 2.0}, {200, 60, 1.0},   {300, 100, 2.0}};

TEST(ViewPanelRender, ANarrowerEdgeWidensTheInnerAreaAndWhatFollowsIt) {
  for (const AreaCase& c : kAreas) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.scale);
    const PanelLayout design = DefaultPanelLayout(c.width, c.height, c.scale, platform::ScalePixels(2, c.scale));
    const PanelLayout narrow = DefaultPanelLayout(c.width, c.height, c.scale, 2);
    const int grown = 2 * (design.border - 2);
    EXPECT_EQ(narrow.border, 2);
    EXPECT_EQ(narrow.viewWidth, design.viewWidth);
    EXPECT_EQ(narrow.viewHeight, design.viewHeight);
    EXPECT_EQ(narrow.innerWidth, narrow.viewWidth - 4);
    EXPECT_EQ(narrow.innerHeight, narrow.viewHeight - 4);
    EXPECT_EQ(narrow.grafLeft, design.grafLeft);
    const bool widthRule = WidthRuleApplies(c.width, c.scale);
    const bool heightRule = HeightRuleApplies(c.height, c.scale);
    // The canvas fills the inner area where a rule applies, else keeps its design size.
    EXPECT_EQ(narrow.grafWidth, widthRule ? narrow.innerWidth - narrow.grafLeft : design.grafWidth);
    EXPECT_EQ(narrow.grafHeight, heightRule ? narrow.innerHeight : design.grafHeight);
    // The buttons keep half a button below them, from the inner area's bottom edge (every area
    // here is above the height at which they stop rising).
    EXPECT_EQ(narrow.buttonTop, heightRule ? design.buttonTop + grown : design.buttonTop) << "grown " << grown;
  }
}

}  // namespace
}  // namespace kovarine::report
