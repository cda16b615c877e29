#include <gtest/gtest.h>

#include "settings/settings.h"
#include "settings/settings_writer.h"
#include "tests/settings/settings_test_support.h"

namespace kovarine {
namespace {

struct CentreCase {
  ScreenSize screen;
  std::int32_t left;
  std::int32_t top;
};

TEST(RegDatInit, CentresTheWindowRoundingHalvesToEven) {
  const CentreCase cases[] = {
      {{1024, 768}, 339, 314},   // 339, 314.5 -> 314
      {{800, 600}, 227, 230},    // 227, 230.5 -> 230
      {{1025, 770}, 340, 316},   // 339.5 -> 340, 315.5 -> 316
      {{1280, 1024}, 467, 442},  // 467, 442.5 -> 442
      {{200, 100}, -73, -20},    // a screen smaller than the window: -73, -19.5 -> -20
  };
  for (const CentreCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
    Settings settings{};
    RegDatInit(settings, c.screen);
    EXPECT_EQ(settings.Left, c.left);
    EXPECT_EQ(settings.Top, c.top);
  }
}

TEST(RegDatInit, OverwritesEveryField) {
  Settings settings{7, 7, 7, 7, 7, 7, 7, 7, false, 7, 7};
  RegDatInit(settings, {1024, 768});
  const Settings expected{0, 339, 314, 346, 139, 0, 0, 180, true, 1, 0};
  EXPECT_EQ(settings, expected);
}

TEST(FormatSettings, DefaultsGiveTheTwelveLines) {
  EXPECT_EQ(FormatSettings(test::Defaults({1024, 768})),
            "[Settings]\r\nState=0\r\nLeft=339\r\nTop=314\r\nWidth=346\r\nHeight=139\r\n"
            "PosMode=0\r\nAxisMode=0\r\nAxisMins=180\r\nAxisOver=True\r\nViewMode=1\r\n"
            "GrafType=0\r\n");
}

TEST(FormatSettings, WritesNegativesAndExtremesPlainAndFalseAsWord) {
  const Settings settings{2, -5, -2147483647 - 1, 2147483647, 0, 1, 2, 1000, false, 0, 1};
  EXPECT_EQ(FormatSettings(settings),
            "[Settings]\r\nState=2\r\nLeft=-5\r\nTop=-2147483648\r\nWidth=2147483647\r\n"
            "Height=0\r\nPosMode=1\r\nAxisMode=2\r\nAxisMins=1000\r\nAxisOver=False\r\n"
            "ViewMode=0\r\nGrafType=1\r\n");
}

}  // namespace
}  // namespace kovarine
