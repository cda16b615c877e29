#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string_view>
#include <vector>

#include "tests/support/design_window.h"

namespace kovarine {
namespace {

using platform::Monitor;
using platform::Placement;
using platform::ScreenRect;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

using Layout = std::vector<Monitor>;
// One 1024 × 768 monitor with a task bar of 40 pixels at the bottom, or a panel of 30 at the top.
const Layout kTaskBarBelow{{{0, 0, 1024, 768}, {0, 0, 1024, 728}, true}};
const Layout kPanelAbove{{{0, 0, 1024, 768}, {0, 30, 1024, 738}, true}};
// L 1024 × 768 primary at 0, 0 with R 1280 × 1024 to its right, tops aligned.
const Layout kSideBySide{{{0, 0, 1024, 768}, {0, 0, 1024, 768}, true},
                         {{1024, 0, 1280, 1024}, {1024, 0, 1280, 1024}, false}};
// The same two the other way round: the primary (1024 × 768) to the right of the larger one,
// listed second.
const Layout kPrimaryRight{{{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, false},
                           {{1280, 0, 1024, 768}, {1280, 0, 1024, 728}, true}};
// Windows' way: the primary at 0, 0, another to its left at negative coordinates.
const Layout kLeftOfPrimary{{{0, 0, 1024, 768}, {0, 0, 1024, 768}, true},
                            {{-1280, -256, 1280, 1024}, {-1280, -256, 1280, 1024}, false}};
// Another above the primary.
const Layout kAbove{{{0, 0, 1024, 768}, {0, 0, 1024, 768}, true}, {{0, -768, 1024, 768}, {0, -768, 1024, 768}, false}};

struct PlacementRuleCase {
  std::string_view name;
  Placement stored;
  Layout monitors;
  Placement placed;
};

void PrintTo(const PlacementRuleCase& c, std::ostream* os) { *os << c.name; }

class PlacementRuleTest : public ::testing::TestWithParam<PlacementRuleCase> {};

TEST_P(PlacementRuleTest, KeepsTheWindowReachableAndNoLargerThanTheWorkAreaOfItsMonitor) {
  const PlacementRuleCase& c = GetParam();
  Settings settings{};
  RegDatInit(settings, DefaultScreen(c.monitors, test::kDesignWindow));
  settings.Left = c.stored.left;
  settings.Top = c.stored.top;
  settings.Width = c.stored.width;
  settings.Height = c.stored.height;
  EXPECT_EQ(PlacementFromSettings(settings, c.monitors, test::kDesignWindow), c.placed);
}

// The defaults on the 1024 × 768 screen: 339, 314, 346 × 139.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PlacementRuleTest, ::testing::Values(
  PlacementRuleCase{"Inside", {11, 22, 400, 150}, kTaskBarBelow, {11, 22, 400, 150}},
  // Sizes: larger than the work area, or not positive, take the default size.
  PlacementRuleCase{"HugeWidth", {11, 22, kMax, 150}, kTaskBarBelow, {11, 22, 346, 139}},
  PlacementRuleCase{"HugeHeight", {11, 22, 400, kMax}, kTaskBarBelow, {11, 22, 346, 139}},
  PlacementRuleCase{"HugeEverything", {kMax, kMax, kMax, kMax}, kTaskBarBelow, {339, 314, 346, 139}},
  PlacementRuleCase{"MostNegativeEverything", {kMin, kMin, kMin, kMin}, kTaskBarBelow, {339, 314, 346, 139}},
  PlacementRuleCase{"NegativeWidth", {11, 22, -5, 150}, kTaskBarBelow, {11, 22, 346, 139}},
  PlacementRuleCase{"ZeroHeight", {11, 22, 400, 0}, kTaskBarBelow, {11, 22, 346, 139}},
  PlacementRuleCase{"ZeroSize", {11, 22, 0, 0}, kTaskBarBelow, {11, 22, 346, 139}},
  PlacementRuleCase{"JustFitting", {0, 0, 1024, 728}, kTaskBarBelow, {0, 0, 1024, 728}},
  PlacementRuleCase{"JustFittingBelowAPanel", {0, 30, 1024, 738}, kPanelAbove, {0, 30, 1024, 738}},
  PlacementRuleCase{"OnePixelTooWide", {0, 0, 1025, 728}, kTaskBarBelow, {0, 0, 346, 139}},
  PlacementRuleCase{"OnePixelTooHigh", {0, 0, 1024, 729}, kTaskBarBelow, {0, 0, 346, 139}},
  PlacementRuleCase{"ScreenHighButNotWorkAreaHigh", {0, 0, 400, 768}, kTaskBarBelow, {0, 0, 346, 139}},
  // Places: any pixel in the work area keeps it; none takes the default place.
  PlacementRuleCase{"PartlyOffTheRight", {900, 10, 400, 150}, kTaskBarBelow, {900, 10, 400, 150}},
  PlacementRuleCase{"OnePixelInAtTheRight", {1023, 10, 400, 150}, kTaskBarBelow, {1023, 10, 400, 150}},
  PlacementRuleCase{"OnePixelInAtTheTopLeft", {-399, -149, 400, 150}, kTaskBarBelow, {-399, -149, 400, 150}},
  PlacementRuleCase{"OnePixelInAboveTheTaskBar", {10, 727, 400, 150}, kTaskBarBelow, {10, 727, 400, 150}},
  PlacementRuleCase{"OnlyOnTheTaskBar", {10, 728, 400, 40}, kTaskBarBelow, {339, 314, 400, 40}},
  PlacementRuleCase{"OnlyUnderThePanel", {10, -120, 400, 150}, kPanelAbove, {339, 314, 400, 150}},
  PlacementRuleCase{"WhollyOffTheLeft", {-400, 10, 400, 150}, kTaskBarBelow, {339, 314, 400, 150}},
  PlacementRuleCase{"WhollyOffTheRight", {1024, 10, 400, 150}, kTaskBarBelow, {339, 314, 400, 150}},
  PlacementRuleCase{"WhollyOffTheBottom", {10, 768, 400, 150}, kTaskBarBelow, {339, 314, 400, 150}},
  PlacementRuleCase{"WhollyOffTheTop", {10, -150, 400, 150}, kTaskBarBelow, {339, 314, 400, 150}},
  PlacementRuleCase{"FarAway", {2147483000, -2147483000, 400, 150}, kTaskBarBelow, {339, 314, 400, 150}},
  // Both rules: the size is mended first, and the mended window must still show.
  PlacementRuleCase{"HugeAndFarLeft", {-5000, 22, kMax, 150}, kTaskBarBelow, {339, 314, 346, 139}},
  PlacementRuleCase{"HugeSizeWouldHaveReached", {-300, 22, kMax, 150}, kTaskBarBelow, {-300, 22, 346, 139}},
  PlacementRuleCase{"ZeroSizeOffScreen", {-5000, 22, 0, 0}, kTaskBarBelow, {339, 314, 346, 139}},
  // Two monitors: a window stays where either shows part of it, and its size is checked against
  // the work area of the monitor showing most of it.
  PlacementRuleCase{"OnTheSecondMonitor", {1400, 200, 346, 139}, kSideBySide, {1400, 200, 346, 139}},
  PlacementRuleCase{"AcrossBoth", {900, 100, 346, 139}, kSideBySide, {900, 100, 346, 139}},
  PlacementRuleCase{"BelowTheShorterOnTheTaller", {1100, 800, 346, 139}, kSideBySide, {1100, 800, 346, 139}},
  PlacementRuleCase{"BelowTheShorterOnly", {100, 800, 346, 139}, kSideBySide, {339, 314, 346, 139}},
  PlacementRuleCase{"RightOfBoth", {2304, 10, 346, 139}, kSideBySide, {339, 314, 346, 139}},
  PlacementRuleCase{"LargerThanThePrimaryOnTheLarger", {1100, 50, 1200, 900}, kSideBySide, {1100, 50, 1200, 900}},
  PlacementRuleCase{"LargerThanTheMonitorItIsOn", {1100, 50, 1281, 900}, kSideBySide, {1100, 50, 346, 139}},
  PlacementRuleCase{"MostlyOnTheSmallerAndTooTallForIt", {800, 10, 300, 900}, kSideBySide, {800, 10, 346, 139}},
  PlacementRuleCase{"NoSizeOnTheSecond", {1400, 200, 0, 0}, kSideBySide, {1400, 200, 346, 139}},
  PlacementRuleCase{"NegativeCoordinatesLeftOfThePrimary", {-1000, -200, 346, 139}, kLeftOfPrimary, {-1000, -200, 346, 139}},
  PlacementRuleCase{"LargeOnTheLeftOne", {-1280, -256, 1280, 1024}, kLeftOfPrimary, {-1280, -256, 1280, 1024}},
  PlacementRuleCase{"AboveThePrimary", {10, -500, 346, 139}, kAbove, {10, -500, 346, 139}},
  // The second monitor gone: back on the one left.
  PlacementRuleCase{"ItsMonitorGone", {1400, 200, 346, 139}, kTaskBarBelow, {339, 314, 346, 139}},
  // The default place is centred on the primary monitor, wherever it lies; there the size must
  // fit the primary's work area.
  PlacementRuleCase{"DefaultOnAPrimaryToTheRight", {5000, 5000, 346, 139}, kPrimaryRight, {1619, 314, 346, 139}},
  PlacementRuleCase{"OnTheLargerLeftOfThePrimary", {10, 800, 1200, 200}, kPrimaryRight, {10, 800, 1200, 200}},
  PlacementRuleCase{"FitsTheNearestButNotThePrimary", {-3000, 100, 1200, 900}, kPrimaryRight, {1619, 314, 346, 139}},
  PlacementRuleCase{"FitsThePrimaryToo", {-3000, 100, 400, 150}, kPrimaryRight, {1619, 314, 400, 150}}));
// clang-format on

}  // namespace
}  // namespace kovarine
