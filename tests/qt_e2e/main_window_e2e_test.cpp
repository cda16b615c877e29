// The meter's main window end to end: start-up, stepping, the popup menu, the read-out,
// switching graphs, resizing, closing with its settings, and the two ways it ends early.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "graph/figures.h"
#include "platform/file_system.h"
#include "settings/settings_reader.h"
#include "platform/scale.h"
#include "tests/qt_e2e/meter_run.h"
#include "tests/qt_e2e/sample_files.h"
#include "tests/support/design_window.h"

namespace kovarine::test {
namespace {

// Only the low 24 bits are compared, so a difference in alpha doesn't matter. The scan stops at
// the first match, and an empty image gives false.
bool HasColor(const QImage& image, QRgb color) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFFu) == (color & 0xFFFFFFu)) return true;
    }
  }
  return false;
}

// The members are initialised in the order they are declared: the folder has to exist before
// WriteSample puts usage.log into it. settings is only a path, and no file stands behind it until
// a test writes one or a run closes. GoogleTest builds a new fixture for each test, so no test
// sees another's settings.
class MainWindowE2e : public ::testing::Test {
 protected:
  TempDir dir;
  std::string billing = WriteSample(dir);
  std::string settings = dir.File("Kovarine.ini");
};

TEST_F(MainWindowE2e, StartsOnTheRunningMonthWithItsGraph) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  EXPECT_EQ(run.window().windowTitle(), "Kovarine");
  EXPECT_TRUE(run.window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(run.window().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  // The default outer size; the client area is what the platform's frame leaves of it.
  const platform::Placement placed = run.window().GetPlacement();
  EXPECT_EQ(placed.width, 346);
  EXPECT_EQ(placed.height, 139);
  const QRect frame = run.window().frameGeometry();
  // frameGeometry includes the window frame, which size() leaves out, so this is the value to hold
  // against the outer size of the placement.
  EXPECT_EQ(frame.size(), QSize(346, 139));
  EXPECT_EQ(frame.topLeft(), QPoint(placed.left, placed.top));
  EXPECT_EQ(run.graph().ViewMode, 1);
  // The sample has one report a day and ends on 10 March, the present day of the run, so the
  // running month holds ten records.
  EXPECT_EQ(run.graph().table.DatCount, 10);
  // A month still running is a forecast, not a result; February below is over and has the flag
  // set.
  EXPECT_FALSE(run.graph().table.ResultFlg);
  EXPECT_TRUE(run.picture(fomMain::kPicGraf).isVisible());
  EXPECT_TRUE(run.picture(fomMain::kPicPosOption).isVisible());
  EXPECT_TRUE(HasColor(run.picture(fomMain::kPicGraf).image(), qRgb(0, 255, 0)));   // the line
  EXPECT_TRUE(HasColor(run.picture(fomMain::kPicView).image(), qRgb(255, 255, 0)));  // 予想
}

TEST_F(MainWindowE2e, StepsWithTheButtonsAndTheArrowKeys) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  QTest::mouseClick(&run.picture(fomMain::kPicLeftButton), Qt::LeftButton);
  EXPECT_EQ(run.graph().ViewDate.month, 2);
  EXPECT_TRUE(run.graph().table.ResultFlg);
  // 2000 is a leap year, so the finished February has 29 daily records.
  EXPECT_EQ(run.graph().table.DatCount, 29);
  QTest::keyClick(&run.window(), Qt::Key_Left);
  EXPECT_EQ(run.graph().ViewDate.month, 1);
  QTest::keyClick(&run.window(), Qt::Key_Right);
  // The steps so far: March, button to February, key to January, key back to February, and this
  // click to March again.
  QTest::mouseClick(&run.picture(fomMain::kPicRightButton), Qt::RightButton);  // any button steps
  EXPECT_EQ(run.graph().ViewDate.month, 3);
  QTest::keyClick(&run.window(), Qt::Key_Right, Qt::ShiftModifier);  // modifiers: nothing
  EXPECT_EQ(run.graph().ViewDate.month, 3);
  QTest::keyClick(&run.window(), Qt::Key_Right);
  EXPECT_EQ(run.graph().ViewDate.month, 4);
  // April lies after the last report of 10 March. Stepping into it is still allowed: the table is
  // empty and the canvas is hidden, not drawn without data.
  EXPECT_EQ(run.graph().table.DatCount, 0);  // no reports yet: the no-data view
  EXPECT_FALSE(run.picture(fomMain::kPicGraf).isVisible());
  EXPECT_TRUE(HasColor(run.picture(fomMain::kPicView).image(), qRgb(255, 0, 0)));
}

TEST_F(MainWindowE2e, ThePopupMenuRunsEachCommand) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  // The choice has to be set up before the right click, because the handler answers the popup
  // which that click opens and is then gone.
  run.ChooseNextMenuItem("年間ｱｸｾｽ量ｸﾞﾗﾌ");
  run.RightClickCanvas();
  EXPECT_EQ(run.graph().ViewMode, 0);
  // The sample starts in December 1999, yet the yearly table counts three records: January,
  // February and March of 2000. The table keeps to the calendar year shown.
  EXPECT_EQ(run.graph().table.DatCount, 3);
  EXPECT_FALSE(run.picture(fomMain::kPicPosOption).isVisible());

  run.ChooseNextMenuItem("立体");
  run.RightClickCanvas();
  EXPECT_EQ(run.graph().GrafType, 1);

  run.ChooseNextMenuItem("料金制度に合わせる");
  run.RightClickCanvas();
  EXPECT_EQ(run.graph().axis.AxisMode, 1);
  // The over-limit item is enabled by leaving the automatic axis, so the next choice depends on
  // this one having come first.
  EXPECT_TRUE(run.form().state().menu.axisOverEnabled);

  run.ChooseNextMenuItem("ｵｰﾊﾞｰしたら自動");
  run.RightClickCanvas();
  EXPECT_FALSE(run.graph().axis.AxisOver);

  run.ChooseNextMenuItem("自動");
  run.RightClickCanvas();
  EXPECT_EQ(run.graph().axis.AxisMode, 0);
  // Back on the automatic axis the item is disabled again.
  EXPECT_FALSE(run.form().state().menu.axisOverEnabled);

  run.ChooseNextMenuItem("月間積み上げｸﾞﾗﾌ");
  run.RightClickCanvas();
  EXPECT_EQ(run.graph().ViewMode, 1);
  // The way through the yearly graph has kept the month: March with its ten records, as at the
  // start.
  EXPECT_EQ(run.graph().table.DatCount, 10);
}

TEST_F(MainWindowE2e, TheHelpCommandTellsWhenTheTextIsMissing) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  // The test program's folder holds no help text.
  run.ChooseNextMenuItem("Kovarine のﾍﾙﾌﾟ");
  run.RightClickCanvas();
  // An ASSERT, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0], "付属の Kovarine.txt を読んで下さい。");
}

TEST_F(MainWindowE2e, HoverReadsOutABarAndAPoint) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  // The monthly graph: the point of the 10th.
  const UsageRecord& tenth = run.graph().table.records[9];
  QWidget* graf = &run.picture(fomMain::kPicGraf);
  // Canvas y runs downwards: 0 is the top of the axis and GrafAxisMins its zero line, so a value
  // lies at GrafAxisMins minus its minutes.
  QTest::mouseMove(graf, run.GrafPoint(10, run.graph().GrafAxisMins - tenth.minutes));
  const UsageRecord& ninth = run.graph().table.records[8];
  // The monthly records are running totals while the read-out gives the day's own share, so the
  // ninth's totals are taken off the tenth's.
  EXPECT_EQ(graf->toolTip().toStdString(), "3月10日  " + std::to_string(tenth.calls - ninth.calls) + "回  " +
                                               std::to_string(tenth.minutes - ninth.minutes) + "分");

  // The yearly graph: the middle of January's bar.
  run.ChooseNextMenuItem("年間ｱｸｾｽ量ｸﾞﾗﾌ");
  run.RightClickCanvas();
  const UsageRecord& january = run.graph().table.records[0];
  // January's column runs from x 0 to 1, so 0.5 is its middle. Half of the bar's minutes above the
  // zero line puts the pointer well inside the bar, away from its edges.
  QTest::mouseMove(graf, run.GrafPoint(0.5, run.graph().GrafAxisMins - january.minutes / 2.0));
  // rfind with position 0 can match only at the start, so this is a prefix test. The figures after
  // the plan's name are left open.
  EXPECT_EQ(graf->toolTip().toStdString().rfind("2000年1月  10時間コース  ", 0), 0u) << graf->toolTip().toStdString();
}

TEST_F(MainWindowE2e, ADoubleClickOpensAMonthAndGoesBack) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  QWidget* graf = &run.picture(fomMain::kPicGraf);
  // With no position given, QTest clicks the middle of the widget. In the monthly graph the place
  // doesn't matter here: the double-click leads to the year.
  QTest::mouseDClick(graf, Qt::LeftButton);
  EXPECT_EQ(run.graph().ViewMode, 0);
  // February's column: the press before the double-click names the month.
  const QPoint february = run.GrafPoint(1.5, run.graph().GrafAxisMins / 2.0);
  // The press stores the canvas position under the pointer. x 1.5 lies in the second column, which
  // runs from 1 to 2, hence February.
  QTest::mousePress(graf, Qt::LeftButton, Qt::NoModifier, february);
  QTest::mouseRelease(graf, Qt::LeftButton, Qt::NoModifier, february);
  QTest::mouseDClick(graf, Qt::LeftButton, Qt::NoModifier, february);
  EXPECT_EQ(run.graph().ViewMode, 1);
  // The month opens on its first day, not on the day of the present date.
  EXPECT_EQ(run.graph().ViewDate, (Date{2000, 2, 1}));
  EXPECT_TRUE(run.graph().table.ResultFlg);
}

TEST_F(MainWindowE2e, ResizingFollowsTheWidthAndHeightRules) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  auto& view = run.picture(fomMain::kPicView);
  auto& graf = run.picture(fomMain::kPicGraf);
  // Qt's sizes are the design's pixels; the core's are the display's (QT_SCALE_FACTOR).
  const auto pixels = [&](int design) { return platform::ScalePixels(design, run.window().Scale()); };
  run.window().resize(500, 200);
  // The wait runs the event loop, so that the resize has been handled before the sizes are read.
  QTest::qWait(10);
  EXPECT_EQ(view.width(), 500);
  EXPECT_EQ(view.height(), 200);
  // Each length is scaled on its own, as the layout's pixels are whole numbers and scaling a sum
  // could round differently. At scale 1.5 the height of 200 becomes 300, the two edges take 3
  // each, and the canvas below is 294 high.
  EXPECT_EQ(graf.Width(), pixels(500) - 2 * pixels(2) - pixels(fomMain::kGrafLeft));
  EXPECT_EQ(graf.Height(), pixels(200) - 2 * pixels(2));
  EXPECT_EQ(run.picture(fomMain::kPicLeftButton).Top(), pixels(200) - 2 * pixels(2) - pixels(16) - pixels(8));
  // Too narrow and too low: nothing moves.
  run.window().resize(224, 68);
  QTest::qWait(10);
  EXPECT_EQ(view.width(), 500);
  EXPECT_EQ(view.height(), 200);
  // One pixel more each way than the refused size, and the panel follows again: 225 by 69 is still
  // accepted.
  run.window().resize(225, 69);
  QTest::qWait(10);
  EXPECT_EQ(view.width(), 225);
  EXPECT_EQ(view.height(), 69);
  // The rule used for the larger window would give 69 - 4 - 16 - 8 = 41 at scale 1. The buttons
  // stop at 70 instead, which is below the lower edge of a view 69 high, so they don't move up
  // over the text.
  EXPECT_EQ(run.picture(fomMain::kPicLeftButton).Top(), pixels(70));
}

TEST_F(MainWindowE2e, ClosingWritesTheSettingsAndTheNextStartReadsThem) {
  platform::Placement placed;
  QSize client;
  {
    MeterRun run(Arguments(billing, settings), kNow);
    ASSERT_TRUE(run.Start());
    run.ChooseNextMenuItem("立体");
    run.RightClickCanvas();
    QTest::keyClick(&run.window(), Qt::Key_Space);  // the point marks on
    run.window().move(40, 50);
    QTest::qWait(10);
    placed = run.window().GetPlacement();
    client = run.window().size();
    QTest::keyClick(&run.window(), Qt::Key_Escape);
    EXPECT_TRUE(run.window().unloaded());
  }
  Settings saved;
  GetPara(saved, settings, ScreenSize{1024, 768, test::kDesignWindow});
  EXPECT_EQ(saved.GrafType, 1);
  EXPECT_EQ(saved.PosMode, 1);
  EXPECT_EQ(placed.left, 40);
  EXPECT_EQ(placed.top, 50);
  EXPECT_EQ((platform::Placement{saved.Left, saved.Top, saved.Width, saved.Height}), placed);

  MeterRun again(Arguments(billing, settings), kNow);
  ASSERT_TRUE(again.Start());
  EXPECT_EQ(again.graph().GrafType, 1);
  EXPECT_EQ(again.graph().PosMode, 1);
  EXPECT_EQ(again.window().size(), client);
  EXPECT_EQ(again.window().GetPlacement(), placed);
}

// A size no screen has, as a hand-edited or damaged file holds it: the window opens at the default
// size, never at the window system's largest, and closing saves what it was given.
TEST_F(MainWindowE2e, AHugeSizeInTheSettingsOpensAndIsSavedAtTheDefaultSize) {
  dir.Write("Kovarine.ini", "[Settings]\r\nLeft=40\r\nTop=50\r\nWidth=2147483647\r\nHeight=2147483647\r\n");
  platform::Placement placed;
  {
    MeterRun run(Arguments(billing, settings), kNow);
    ASSERT_TRUE(run.Start());
    placed = run.window().GetPlacement();
    EXPECT_EQ(placed, (platform::Placement{40, 50, 346, 139}));
    EXPECT_EQ(run.window().frameGeometry().size(), QSize(346, 139));
    // The picture has the display's pixels (QT_SCALE_FACTOR).
    EXPECT_LE(run.picture(fomMain::kPicView).image().width(), platform::ScalePixels(346, run.window().Scale()));
    EXPECT_LE(run.picture(fomMain::kPicView).image().height(), platform::ScalePixels(139, run.window().Scale()));
    QTest::keyClick(&run.window(), Qt::Key_Escape);
    ASSERT_TRUE(run.window().unloaded());
  }
  Settings saved;
  GetPara(saved, settings, ScreenSize{1024, 768, test::kDesignWindow});
  EXPECT_EQ((platform::Placement{saved.Left, saved.Top, saved.Width, saved.Height}), placed);
}

TEST(QtServicesE2e, TheMonitorsAreTheScreensWithTheirAvailableGeometryThePrimaryFirst) {
  platform::QtServices services;
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_FALSE(screens.isEmpty());
  const std::vector<platform::Monitor> monitors = services.Monitors();
  // With the screens known not to be empty, equal counts also make monitors[0] valid below.
  ASSERT_EQ(monitors.size(), static_cast<std::size_t>(screens.size()));
  const QScreen* primary = QGuiApplication::primaryScreen();
  const QRect bounds = primary->geometry();
  const QRect available = primary->availableGeometry();
  EXPECT_TRUE(monitors[0].primary);
  // A ScreenRect is built from a corner and a size. QRect's right() and bottom() would not fit, as
  // they lie one less than left plus width and top plus height.
  EXPECT_EQ(monitors[0].bounds, (platform::ScreenRect{bounds.left(), bounds.top(), bounds.width(), bounds.height()}));
  EXPECT_EQ(monitors[0].workArea,
            (platform::ScreenRect{available.left(), available.top(), available.width(), available.height()}));
  for (const platform::Monitor& monitor : monitors) {
    EXPECT_GT(monitor.workArea.width, 0);
    EXPECT_GT(monitor.workArea.height, 0);
  }
}

TEST_F(MainWindowE2e, AnUnreadableFileEndsTheRunWithoutSettings) {
  const auto cwd = std::filesystem::current_path();
  // The path has to stay two characters long, so it is relative and the run needs the folder as
  // its current directory.
  std::filesystem::current_path(dir.path());
  dir.Write("ab", "too short a path for continuation files");
  MeterRun run(Arguments("ab", settings), kNow);
  EXPECT_FALSE(run.Start());
  // Put back before the first ASSERT: a failed ASSERT leaves the test at once, and the later tests
  // of this process would run in the wrong directory.
  std::filesystem::current_path(cwd);
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0], "ab の読取に失敗しました");
  EXPECT_EQ(run.form().programEnd(), ProgramEnd::EmergencyStop);
  // An emergency stop writes no settings, although a settings path was given.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Kovarine.ini"));
}

TEST_F(MainWindowE2e, AFileLargerThanMemoryEndsTheRunWithItsMessage) {
  const std::string big = dir.Write("huge.log", "");
  // 1 << 40 is 1,099,511,627,776 bytes. The shift is done in uintmax_t, since a 32-bit int can't
  // hold it.
  test::SetFileLength(platform::ToFsPath(big), std::uintmax_t{1} << 40);  // sparse
  MeterRun run(Arguments(big, settings), kNow);
  EXPECT_FALSE(run.Start());
  ASSERT_EQ(run.messages.size(), 1u);
  // The message names the path as it was given on the command line.
  EXPECT_EQ(run.messages[0], big + " の読取に失敗しました");
  EXPECT_EQ(run.form().programEnd(), ProgramEnd::EmergencyStop);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Kovarine.ini"));
}

TEST_F(MainWindowE2e, AnEmptyCommandLineShowsItsMessageAndNoWindow) {
  MeterRun run("", kNow);
  EXPECT_FALSE(run.Start());
  // The message takes the place of the window: nothing is shown, not even for a moment after Start
  // has returned.
  EXPECT_FALSE(run.window().isVisible());
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0], "プラグインから起動するか、課金情報ファイルをドラッグ＆ドロップして起動して下さい。");
}

}  // namespace
}  // namespace kovarine::test
