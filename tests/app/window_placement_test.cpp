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
// One 1024 × 768 monitor, all of it work area; one of 300 × 100.
const Layout kOneScreen{{{0, 0, 1024, 768}, {0, 0, 1024, 768}, true}};
const Layout kTiny{{{0, 0, 300, 100}, {0, 0, 300, 100}, true}};
// A 30-pixel panel at the bottom (tint2); a 400-pixel dock on the left that reserves its strut.
const Layout kPanelBelow{{{0, 0, 1024, 768}, {0, 0, 1024, 738}, true}};
const Layout kDockLeft{{{0, 0, 1024, 768}, {400, 0, 624, 768}, true}};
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

// The default size is 346 × 139.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PlacementRuleTest, ::testing::Values(
  PlacementRuleCase{"Inside", {11, 22, 400, 150}, kTaskBarBelow, {11, 22, 400, 150}},
  // Sizes: larger than the work area, or not positive, take the default size.
  PlacementRuleCase{"HugeWidth", {11, 22, kMax, 150}, kTaskBarBelow, {11, 22, 346, 139}},
  PlacementRuleCase{"HugeHeight", {11, 22, 400, kMax}, kTaskBarBelow, {11, 22, 346, 139}},
  PlacementRuleCase{"HugeEverything", {kMax, kMax, kMax, kMax}, kTaskBarBelow, {678, 589, 346, 139}},
  PlacementRuleCase{"MostNegativeEverything", {kMin, kMin, kMin, kMin}, kTaskBarBelow, {0, 0, 346, 139}},
  PlacementRuleCase{"NegativeWidth", {11, 22, -5, 150}, kTaskBarBelow, {11, 22, 346, 139}},
  PlacementRuleCase{"ZeroHeight", {11, 22, 400, 0}, kTaskBarBelow, {11, 22, 346, 139}},
  PlacementRuleCase{"ZeroSize", {11, 22, 0, 0}, kTaskBarBelow, {11, 22, 346, 139}},
  PlacementRuleCase{"JustFitting", {0, 0, 1024, 728}, kTaskBarBelow, {0, 0, 1024, 728}},
  PlacementRuleCase{"JustFittingBelowAPanel", {0, 30, 1024, 738}, kPanelAbove, {0, 30, 1024, 738}},
  PlacementRuleCase{"OnePixelTooWide", {0, 0, 1025, 728}, kTaskBarBelow, {0, 0, 346, 139}},
  PlacementRuleCase{"OnePixelTooHigh", {0, 0, 1024, 729}, kTaskBarBelow, {0, 0, 346, 139}},
  PlacementRuleCase{"ScreenHighButNotWorkAreaHigh", {0, 0, 400, 768}, kTaskBarBelow, {0, 0, 346, 139}},
  // Design size larger than a small monitor's work area: kept, its corner in the work area.
  PlacementRuleCase{"DefaultSizeLargerThanTheWorkArea", {-50, 40, 0, 0}, kTiny, {0, 0, 346, 139}},
  // Places: a window with any pixel outside the work areas is moved the shortest way into the
  // work area of the monitor that shows most of it, the primary where none shows any of it.
  PlacementRuleCase{"PartlyOffTheLeft", {-300, 100, 346, 139}, kOneScreen, {0, 100, 346, 139}},
  PlacementRuleCase{"PartlyOffTheRight", {900, 100, 346, 139}, kOneScreen, {678, 100, 346, 139}},
  PlacementRuleCase{"TitleBarOffTheTop", {100, -50, 346, 139}, kOneScreen, {100, 0, 346, 139}},
  PlacementRuleCase{"PartlyOffTheBottom", {100, 700, 346, 139}, kOneScreen, {100, 629, 346, 139}},
  PlacementRuleCase{"OnePixelInAtTheRight", {1023, 10, 400, 150}, kTaskBarBelow, {624, 10, 400, 150}},
  PlacementRuleCase{"OnePixelInAtTheTopLeft", {-399, -149, 400, 150}, kTaskBarBelow, {0, 0, 400, 150}},
  PlacementRuleCase{"OnePixelOnTheTaskBar", {10, 579, 400, 150}, kTaskBarBelow, {10, 578, 400, 150}},
  PlacementRuleCase{"OnlyOnTheTaskBar", {10, 728, 400, 40}, kTaskBarBelow, {10, 688, 400, 40}},
  PlacementRuleCase{"OverTheBottomPanel", {100, 500, 402, 280}, kPanelBelow, {100, 458, 402, 280}},
  PlacementRuleCase{"UnderTheDock", {100, 300, 346, 139}, kDockLeft, {400, 300, 346, 139}},
  PlacementRuleCase{"OnlyUnderThePanel", {10, -120, 400, 150}, kPanelAbove, {10, 30, 400, 150}},
  PlacementRuleCase{"WhollyOffTheLeft", {-400, 10, 400, 150}, kTaskBarBelow, {0, 10, 400, 150}},
  PlacementRuleCase{"WhollyOffTheRight", {1024, 10, 400, 150}, kTaskBarBelow, {624, 10, 400, 150}},
  PlacementRuleCase{"WhollyOffTheBottom", {10, 768, 400, 150}, kTaskBarBelow, {10, 578, 400, 150}},
  PlacementRuleCase{"WhollyOffTheTop", {10, -150, 400, 150}, kTaskBarBelow, {10, 0, 400, 150}},
  PlacementRuleCase{"FarAway", {2147483000, -2147483000, 400, 150}, kTaskBarBelow, {624, 0, 400, 150}},
  // Both rules: the size is mended first, and the mended window is moved in.
  PlacementRuleCase{"HugeAndFarLeft", {-5000, 22, kMax, 150}, kTaskBarBelow, {0, 22, 346, 139}},
  PlacementRuleCase{"HugeSizeWouldHaveReached", {-300, 22, kMax, 150}, kTaskBarBelow, {0, 22, 346, 139}},
  PlacementRuleCase{"ZeroSizeOffScreen", {-5000, 22, 0, 0}, kTaskBarBelow, {0, 22, 346, 139}},
  // Two monitors: a window stays where their work areas show all of it, and its size is checked
  // against the work area of the monitor showing most of it.
  PlacementRuleCase{"OnTheSecondMonitor", {1400, 200, 346, 139}, kSideBySide, {1400, 200, 346, 139}},
  PlacementRuleCase{"AcrossBoth", {900, 100, 346, 139}, kSideBySide, {900, 100, 346, 139}},
  PlacementRuleCase{"BelowTheShorterOnTheTaller", {1100, 800, 346, 139}, kSideBySide, {1100, 800, 346, 139}},
  PlacementRuleCase{"PartlyBelowTheShorterMostlyOnTheTaller", {900, 700, 346, 139}, kSideBySide, {1024, 700, 346, 139}},
  PlacementRuleCase{"PartlyBelowTheShorterMostlyOnIt", {100, 700, 346, 139}, kSideBySide, {100, 629, 346, 139}},
  PlacementRuleCase{"BelowTheShorterOnly", {100, 800, 346, 139}, kSideBySide, {100, 629, 346, 139}},
  PlacementRuleCase{"RightOfBothOntoThePrimary", {2304, 10, 346, 139}, kSideBySide, {678, 10, 346, 139}},
  PlacementRuleCase{"LargerThanThePrimaryOnTheLarger", {1100, 50, 1200, 900}, kSideBySide, {1100, 50, 1200, 900}},
  PlacementRuleCase{"LargerThanTheMonitorItIsOn", {1100, 50, 1281, 900}, kSideBySide, {1100, 50, 346, 139}},
  PlacementRuleCase{"MostlyOnTheSmallerAndTooTallForIt", {800, 10, 300, 900}, kSideBySide, {800, 10, 346, 139}},
  PlacementRuleCase{"NoSizeOnTheSecond", {1400, 200, 0, 0}, kSideBySide, {1400, 200, 346, 139}},
  PlacementRuleCase{"NegativeCoordinatesLeftOfThePrimary", {-1000, -200, 346, 139}, kLeftOfPrimary, {-1000, -200, 346, 139}},
  PlacementRuleCase{"LargeOnTheLeftOne", {-1280, -256, 1280, 1024}, kLeftOfPrimary, {-1280, -256, 1280, 1024}},
  PlacementRuleCase{"AboveThePrimary", {10, -500, 346, 139}, kAbove, {10, -500, 346, 139}},
  PlacementRuleCase{"AcrossTheUpperAndThePrimary", {100, -130, 346, 139}, kAbove, {100, -130, 346, 139}},
  // A monitor gone: the window moves onto the one left.
  PlacementRuleCase{"ItsMonitorGone", {1400, 200, 346, 139}, kTaskBarBelow, {678, 200, 346, 139}},
  PlacementRuleCase{"TheUpperMonitorGone", {100, -130, 346, 139}, kOneScreen, {100, 0, 346, 139}},
  // The primary wherever it lies, listed first or not.
  PlacementRuleCase{"FarOffOntoAPrimaryToTheRight", {5000, 5000, 346, 139}, kPrimaryRight, {1958, 589, 346, 139}},
  PlacementRuleCase{"OnTheLargerLeftOfThePrimary", {10, 800, 1200, 200}, kPrimaryRight, {10, 800, 1200, 200}},
  PlacementRuleCase{"OffEveryMonitorTooLargeForThePrimary", {-3000, 100, 1200, 900}, kPrimaryRight, {1280, 100, 346, 139}},
  PlacementRuleCase{"OffEveryMonitorFittingThePrimary", {-3000, 100, 400, 150}, kPrimaryRight, {1280, 100, 400, 150}}));
// clang-format on

struct DefaultPlaceCase {
  std::string_view name;
  Layout monitors;
  int left;
  int top;
};

void PrintTo(const DefaultPlaceCase& c, std::ostream* os) { *os << c.name; }

class DefaultPlaceTest : public ::testing::TestWithParam<DefaultPlaceCase> {};

// Without a settings file the window opens centred on the primary's work area, at the default
// size, and the placement rule leaves it there.
TEST_P(DefaultPlaceTest, CentresTheDefaultSizeOnThePrimarysWorkArea) {
  const DefaultPlaceCase& c = GetParam();
  Settings settings{};
  RegDatInit(settings, DefaultScreen(c.monitors, test::kDesignWindow));
  const Placement expected{c.left, c.top, 346, 139};
  EXPECT_EQ((Placement{settings.Left, settings.Top, settings.Width, settings.Height}), expected);
  EXPECT_EQ(PlacementFromSettings(settings, c.monitors, test::kDesignWindow), expected);
}

// Halves round to the even neighbour: (728 - 139) / 2 = 294.5 gives 294.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DefaultPlaceTest, ::testing::Values(
  DefaultPlaceCase{"WholeScreen", kOneScreen, 339, 314},
  DefaultPlaceCase{"AboveATaskBar", kTaskBarBelow, 339, 294},
  DefaultPlaceCase{"BelowAPanel", kPanelAbove, 339, 330},
  DefaultPlaceCase{"RightOfADock", kDockLeft, 539, 314},
  DefaultPlaceCase{"OnAPrimaryToTheRight", kPrimaryRight, 1619, 294}));
// clang-format on

}  // namespace
}  // namespace kovarine
