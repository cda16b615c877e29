#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/popup_menu.h"
#include "tests/app/main_window_harness.h"

namespace kovarine {
namespace {

using platform::kMouseLeft;
using platform::kMouseMiddle;
using platform::kMouseRight;
using test::MainWindow;

Date FirstOf(int year, int month) { return Date{year, month, 1}; }

std::string HoursAndRest(int minutes) {
  return std::to_string(minutes / 60) + "時間 " + std::to_string(minutes % 60) + "分";
}

// Only the right button's release on the canvas opens the menu, and its choice runs.
TEST(CanvasEvents, RightButtonReleaseOpensTheMenu) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  for (int button : {kMouseLeft, kMouseMiddle}) {
    window.form.MouseUp(fomMain::kPicGraf, button, {}, 50, 50);
    EXPECT_TRUE(window.services.menusShown.empty()) << button;
  }
  window.services.menuChoice = kMenuGrafType + 1;
  window.form.MouseUp(fomMain::kPicGraf, kMouseRight, {}, 50, 50);
  EXPECT_EQ(window.services.menusShown.size(), 1U);
  EXPECT_EQ(window.graph().GrafType, 1);
  EXPECT_EQ(window.menu().grafType, (std::array<bool, 2>{false, true}));
  // The press before a release only remembers its place.
  window.form.MouseDown(fomMain::kPicGraf, kMouseRight, {}, 50, 50);
  EXPECT_EQ(window.services.menusShown.size(), 1U);
}

// The panel opens the menu only while the no-data text covers it.
TEST(PanelEvents, RightButtonReleaseOpensTheMenuOnlyWithoutRecords) {
  MainWindow withRecords(test::ReportsThroughNow());
  ASSERT_TRUE(withRecords.loaded);
  ASSERT_GT(withRecords.graph().table.DatCount, 0);
  withRecords.form.MouseUp(fomMain::kPicView, kMouseRight, {}, 20, 20);
  EXPECT_TRUE(withRecords.services.menusShown.empty());

  MainWindow noData(test::ReportsThroughApril());  // the monthly graph of May
  ASSERT_TRUE(noData.loaded);
  ASSERT_EQ(noData.graph().table.DatCount, 0);
  noData.form.MouseUp(fomMain::kPicView, kMouseLeft, {}, 20, 20);
  noData.form.MouseUp(fomMain::kPicView, kMouseMiddle, {}, 20, 20);
  EXPECT_TRUE(noData.services.menusShown.empty());
  noData.services.menuChoice = kMenuViewMode + 0;
  noData.form.MouseUp(fomMain::kPicView, kMouseRight, {}, 200, 20);
  EXPECT_EQ(noData.services.menusShown.size(), 1U);
  EXPECT_EQ(noData.graph().ViewMode, 0);
  EXPECT_GT(noData.graph().table.DatCount, 0);
}

class YearlyCanvas : public testing::Test {
 protected:
  YearlyCanvas() : window(test::ReportsThroughNow(), MainWindow::WithOptions(0, 0, true, 0)) {}
  // A press at canvas position (x, y) followed by the double-click it began.
  void DoubleClickAt(double x, double y) {
    window.form.MouseDown(fomMain::kPicGraf, kMouseLeft, {}, window.PixelX(x), window.PixelY(y));
    window.form.MouseUp(fomMain::kPicGraf, kMouseLeft, {}, window.PixelX(x), window.PixelY(y));
    window.form.DoubleClick(fomMain::kPicGraf);
  }
  double ZeroLine() { return window.graph().GrafAxisMins; }
  MainWindow window;
};

TEST_F(YearlyCanvas, DoubleClickInMarchsColumnShowsMarch) {
  ASSERT_TRUE(window.loaded);
  ASSERT_EQ(window.graph().table.DatCount, 5);
  DoubleClickAt(2.2, ZeroLine() - 10);  // left of the bar, still March's column

  EXPECT_EQ(window.graph().ViewMode, 1);
  EXPECT_EQ(window.menu().viewMode, (std::array<bool, 2>{false, true}));
  EXPECT_EQ(window.graph().ViewDate, FirstOf(2001, 3));
  const RecordTable& table = window.graph().table;
  ASSERT_GT(table.DatCount, 0);
  for (int i = 0; i < table.DatCount; ++i) EXPECT_EQ(table.records[static_cast<std::size_t>(i)].date.month, 3);
  EXPECT_TRUE(table.ResultFlg);
  EXPECT_TRUE(window.picture(fomMain::kPicPosOption).IsVisible());
}

TEST_F(YearlyCanvas, DoubleClickOutsideTheTwelveColumnsDoesNothing) {
  ASSERT_TRUE(window.loaded);
  // Right of December (the press is taken from the canvas; the column is what counts).
  window.form.MouseDown(fomMain::kPicGraf, kMouseLeft, {}, window.PixelX(12.6), window.PixelY(ZeroLine()));
  ASSERT_GE(window.graph().GrafDownX, 12.5F);
  window.ForgetDrawing();
  window.form.DoubleClick(fomMain::kPicGraf);
  EXPECT_EQ(window.graph().ViewMode, 0);
  EXPECT_EQ(window.graph().ViewDate, test::kNow);
  EXPECT_FALSE(window.Redrawn());
}

// The pointer's pixel becomes canvas coordinates: inside March's column at a height under its
// total the tip tells March; above a final month's bar it is empty again.
TEST_F(YearlyCanvas, MoveOverABarSetsTheCanvasToolTip) {
  ASSERT_TRUE(window.loaded);
  const int march = test::MonthMinutes(2001, 3);
  window.form.MouseMove(fomMain::kPicGraf, 0, {}, window.PixelX(2.5), window.PixelY(ZeroLine() - march / 2.0));
  EXPECT_EQ(window.picture(fomMain::kPicGraf).toolTip, "2001年3月  10時間コース  31回  " + HoursAndRest(march));
  EXPECT_TRUE(window.picture(fomMain::kPicView).toolTip.empty());

  window.form.MouseMove(fomMain::kPicGraf, kMouseLeft, {}, window.PixelX(2.5), window.PixelY(ZeroLine() - march - 60));
  EXPECT_EQ(window.picture(fomMain::kPicGraf).toolTip, "");
}

TEST(MonthlyCanvas, DoubleClickShowsTheYearOfTheSameDate) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  window.form.MouseDown(fomMain::kPicGraf, kMouseLeft, {}, 100, 50);
  window.form.DoubleClick(fomMain::kPicGraf);
  EXPECT_EQ(window.graph().ViewMode, 0);
  EXPECT_EQ(window.menu().viewMode, (std::array<bool, 2>{true, false}));
  EXPECT_EQ(window.graph().ViewDate, test::kNow);
  EXPECT_EQ(window.graph().table.DatCount, 5);
  EXPECT_FALSE(window.picture(fomMain::kPicPosOption).IsVisible());
}

// A day's point tells what that day added since the report before it.
TEST(MonthlyCanvas, MoveOverAPointSetsTheDaysUsage) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  const double zero = window.graph().GrafAxisMins;
  const int through5 = test::MinutesThrough(Date{2001, 5, 1}, 5);
  window.form.MouseMove(fomMain::kPicGraf, 0, {}, window.PixelX(5), window.PixelY(zero - through5));
  EXPECT_EQ(window.picture(fomMain::kPicGraf).toolTip,
            "5月5日  1回  " + std::to_string(test::DailyMinutes(Date{2001, 5, 5})) + "分");
  window.form.MouseMove(fomMain::kPicGraf, 0, {}, window.PixelX(0), window.PixelY(zero));
  EXPECT_EQ(window.picture(fomMain::kPicGraf).toolTip, "5月先頭  0回  0分");
}

// On the no-data view a double-click tries the other graph; with records on display it does
// nothing. Without any file both graphs stay empty and the double-clicks go back and forth.
struct PanelCase {
  const char* name;
  bool writeFile;
  std::int32_t viewMode;
  std::vector<std::int32_t> viewModes;  // after each double-click
};
void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.name; }

class PanelDoubleClick : public testing::TestWithParam<PanelCase> {};

TEST_P(PanelDoubleClick, TriesTheOtherGraphWhileNoRecordsAreLoaded) {
  const PanelCase c = GetParam();
  MainWindow window(c.writeFile ? std::optional<std::string>(test::ReportsThroughApril()) : std::nullopt,
                    MainWindow::WithOptions(c.viewMode, 0, true, 0));
  ASSERT_TRUE(window.loaded);
  for (std::int32_t expected : c.viewModes) {
    window.form.DoubleClick(fomMain::kPicView);
    EXPECT_EQ(window.graph().ViewMode, expected);
    EXPECT_EQ(window.menu().viewMode, (std::array<bool, 2>{expected == 0, expected == 1}));
    EXPECT_EQ(window.graph().ViewDate, test::kNow);
  }
  EXPECT_TRUE(window.services.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Panel, PanelDoubleClick,
    testing::Values(PanelCase{"EmptyMonthToItsYear", true, 1, {0, 0}},  // the year has records: then nothing
                    PanelCase{"YearWithRecordsDoesNothing", true, 0, {0}},
                    PanelCase{"NoFileBackAndForth", false, 0, {1, 0, 1}}),
    [](const testing::TestParamInfo<PanelCase>& param) { return std::string(param.param.name); });

// The image buttons act on a press of any button and show their rest frame on its release.
TEST(ButtonEvents, PressAndReleaseReachTheButtons) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  window.form.MouseDown(fomMain::kPicLeftButton, kMouseRight, {}, 3, 3);
  EXPECT_EQ(window.graph().ViewDate, AddMonths(test::kNow, -1));
  int repaints = window.picture(fomMain::kPicLeftButton).repaints;
  window.form.MouseUp(fomMain::kPicLeftButton, kMouseRight, {}, 3, 3);
  EXPECT_GT(window.picture(fomMain::kPicLeftButton).repaints, repaints);

  window.form.MouseDown(fomMain::kPicRightButton, kMouseMiddle, {}, 3, 3);
  EXPECT_EQ(window.graph().ViewDate, test::kNow);
  repaints = window.picture(fomMain::kPicRightButton).repaints;
  window.form.MouseUp(fomMain::kPicRightButton, kMouseMiddle, {}, 3, 3);
  EXPECT_GT(window.picture(fomMain::kPicRightButton).repaints, repaints);

  const std::int32_t posMode = window.graph().PosMode;
  window.form.MouseDown(fomMain::kPicPosOption, kMouseLeft, {}, 3, 3);
  EXPECT_NE(window.graph().PosMode, posMode);
  repaints = window.picture(fomMain::kPicPosOption).repaints;
  window.form.MouseUp(fomMain::kPicPosOption, kMouseLeft, {}, 3, 3);
  EXPECT_GT(window.picture(fomMain::kPicPosOption).repaints, repaints);
  EXPECT_TRUE(window.services.menusShown.empty());
}

}  // namespace
}  // namespace kovarine
