/*
 * Checks the choice of window system as plain functions of the session's values, so no display is
 * needed. Each row holds the user's own choice, the Wayland display and the X display, and goes
 * first through ChosenPlatform and then, with what Qt ended up on, through WindowSystemNote. The
 * last test covers which platforms can report a window's place.
 */
#include "platform/qt/window_system_choice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace kovarine::platform {
namespace {

struct ChoiceCase {
  std::string_view name;
  SessionEnvironment session;
  // Empty leaves the choice to Qt, which is why runsOn is given separately.
  std::string chosen;          // what Qt is asked for
  std::string_view runsOn;     // what Qt then runs on
  std::string note;            // the line on standard error
};

// GoogleTest prints a failing row through this, by its name.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class WindowSystemChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(WindowSystemChoiceTest, PrefersTheSessionsXServerAndSaysWhichItRunsOn) {
  const ChoiceCase& c = GetParam();
  EXPECT_EQ(ChosenPlatform(c.session), c.chosen);
  EXPECT_EQ(WindowSystemNote(c.session, c.runsOn), c.note);
}

const std::string kNative =
    "Wayland session: running on Wayland itself (wayland): the window can neither place itself nor stay on top, "
    "and its place and size are not saved";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sessions, WindowSystemChoiceTest, ::testing::Values(
  ChoiceCase{"X11Session", {"", "", ":0"}, "", "xcb", ""},
  ChoiceCase{"WaylandWithXwayland", {"", "wayland-0", ":0"}, "xcb", "xcb", "Wayland session: running on its X server (xcb)"},
  ChoiceCase{"WaylandWithoutXServer", {"", "wayland-0", ""}, "", "wayland", kNative},
  ChoiceCase{"TheUsersOwnChoiceStays", {"wayland", "wayland-0", ":0"}, "", "wayland", kNative},
  ChoiceCase{"TheUsersXcbStays", {"xcb", "wayland-0", ":0"}, "", "xcb", "Wayland session: running on its X server (xcb)"},
  ChoiceCase{"NoWindowSystem", {"offscreen", "", ""}, "", "offscreen", ""}));
// clang-format on

TEST(ReportsPlacement, OnlyWaylandCannotTellWhereAWindowIs) {
  EXPECT_TRUE(ReportsPlacement("xcb"));
  EXPECT_TRUE(ReportsPlacement("offscreen"));
  EXPECT_FALSE(ReportsPlacement("wayland"));
  // A second Wayland platform name: comparing with "wayland" alone would not be enough.
  EXPECT_FALSE(ReportsPlacement("wayland-egl"));
}

}  // namespace
}  // namespace kovarine::platform
