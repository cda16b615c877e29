#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string_view>

namespace kovarine {
namespace {

using platform::Placement;
using platform::ScreenRect;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr platform::Size kScreen{1024, 768};
// A task bar of 40 pixels at the bottom, and a panel of 30 at the top.
constexpr ScreenRect kTaskBarBelow{0, 0, 1024, 728};
constexpr ScreenRect kPanelAbove{0, 30, 1024, 738};

struct PlacementRuleCase {
  std::string_view name;
  Placement stored;
  ScreenRect workArea;
  Placement placed;
};

void PrintTo(const PlacementRuleCase& c, std::ostream* os) { *os << c.name; }

class PlacementRuleTest : public ::testing::TestWithParam<PlacementRuleCase> {};

TEST_P(PlacementRuleTest, KeepsTheWindowReachableAndNoLargerThanTheWorkArea) {
  const PlacementRuleCase& c = GetParam();
  Settings settings{};
  RegDatInit(settings, ScreenSize{kScreen.width, kScreen.height});
  settings.Left = c.stored.left;
  settings.Top = c.stored.top;
  settings.Width = c.stored.width;
  settings.Height = c.stored.height;
  EXPECT_EQ(PlacementFromSettings(settings, kScreen, c.workArea), c.placed);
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
  PlacementRuleCase{"ZeroSizeOffScreen", {-5000, 22, 0, 0}, kTaskBarBelow, {339, 314, 346, 139}}));
// clang-format on

}  // namespace
}  // namespace kovarine
