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
      {{1024, 768, test::kDesignWindow}, 339, 314},   // 339, 314.5 -> 314
      {{800, 600, test::kDesignWindow}, 227, 230},    // 227, 230.5 -> 230
      {{1025, 770, test::kDesignWindow}, 340, 316},   // 339.5 -> 340, 315.5 -> 316
      {{1280, 1024, test::kDesignWindow}, 467, 442},  // 467, 442.5 -> 442
      {{200, 100, test::kDesignWindow}, -73, -20},    // a screen smaller than the window: -73, -19.5 -> -20
      // A screen that is not the desktop's first: centred on it, rounded as the sum.
      {{1024, 768, test::kDesignWindow, 1280, 0}, 1619, 314},
      {{1024, 768, test::kDesignWindow, -1024, -200}, -685, 114},  // 114.5 -> 114
      {{1025, 770, test::kDesignWindow, 1, 1}, 340, 316},          // 340.5 -> 340, 316.5 -> 316
  };
  for (const CentreCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << "+" << c.screen.left << "+"
                                    << c.screen.top);
    Settings settings{};
    RegDatInit(settings, c.screen);
    EXPECT_EQ(settings.Left, c.left);
    EXPECT_EQ(settings.Top, c.top);
  }
}

// The default size is the one the window frames the design's client area to (at 125, 150 and
// 200 % where window coordinates are the display's pixels), centred as at 100 %.
TEST(RegDatInit, TheDefaultSizeIsTheFramedClientArea) {
  const struct {
    platform::Size window;
    std::int32_t left, top;
  } cases[] = {
      {{346, 139}, 1587, 1010},  // 3520 × 2160: (3520 − 346) / 2, (2160 − 139) / 2 = 1010.5 -> 1010
      {{433, 174}, 1544, 993},   // 1543.5 -> 1544
      {{519, 209}, 1500, 976},   // 975.5 -> 976
      {{692, 278}, 1414, 941},
      {{340, 137}, 1590, 1012},  // the client in a frame of 1, 1, 20, 5 pixels
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
    Settings settings{};
    RegDatInit(settings, ScreenSize{3520, 2160, c.window});
    EXPECT_EQ(settings.Width, c.window.width);
    EXPECT_EQ(settings.Height, c.window.height);
    EXPECT_EQ(settings.Left, c.left);
    EXPECT_EQ(settings.Top, c.top);
  }
}

TEST(RegDatInit, OverwritesEveryField) {
  Settings settings{7, 7, 7, 7, 7, 7, 7, 7, false, 7, 7};
  RegDatInit(settings, test::kScreen);
  const Settings expected{0, 339, 314, 346, 139, 0, 0, 180, true, 1, 0};
  EXPECT_EQ(settings, expected);
}

TEST(FormatSettings, DefaultsGiveTheTwelveLines) {
  EXPECT_EQ(FormatSettings(test::Defaults()),
            "[Settings]\r\nState=0\r\nLeft=339\r\nTop=314\r\nWidth=346\r\nHeight=139\r\n"
            "PosMode=0\r\nAxisMode=0\r\nAxisMins=180\r\nAxisOver=True\r\nViewMode=1\r\n"
            "GrafType=0\r\n");
}

TEST(FormatSettings, WritesNegativesAndExtremesPlainAndFalseAsWord) {
  // The lowest 32-bit value is spelled as a subtraction because 2147483648 does not fit a 32-bit
  // int before the minus is applied.
  const Settings settings{2, -5, -2147483647 - 1, 2147483647, 0, 1, 2, 1000, false, 0, 1};
  EXPECT_EQ(FormatSettings(settings),
            "[Settings]\r\nState=2\r\nLeft=-5\r\nTop=-2147483648\r\nWidth=2147483647\r\n"
            "Height=0\r\nPosMode=1\r\nAxisMode=2\r\nAxisMins=1000\r\nAxisOver=False\r\n"
            "ViewMode=0\r\nGrafType=1\r\n");
}

}  // namespace
}  // namespace kovarine
