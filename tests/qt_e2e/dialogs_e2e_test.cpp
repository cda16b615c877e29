// The two modal dialogs opened from the meter's popup menu, driven with real key events.
#include <QTest>
#include <gtest/gtest.h>

#include "tests/qt_e2e/meter_run.h"
#include "tests/qt_e2e/sample_files.h"

namespace kovarine::test {
namespace {

// Each test starts a meter run on sample billing data, sets a hook that acts on the dialog once it
// is shown, names the next menu choice, then right-clicks the canvas. The hook runs within that
// right-click, so it has to be set beforehand. What it captured, and the graph's state, are
// checked after the click returns.
class DialogsE2e : public ::testing::Test {
 protected:
  TempDir dir;
  std::string billing = WriteSample(dir);
};

TEST_F(DialogsE2e, TheMaximumTimeDialogConfirmsAndCancels) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  std::string caption;
  QSize client;
  run.services().onDialogShown = [&](platform::QtFormWindow& dialog) {
    caption = dialog.windowTitle().toStdString();
    client = dialog.size();
    QTest::keyClick(&dialog, Qt::Key_Right);  // 180 → 240
    QTest::keyClick(&dialog, Qt::Key_Return);
  };
  run.ChooseNextMenuItem("固定値...");
  run.RightClickCanvas();
  EXPECT_EQ(caption, "最大時間の設定");
  EXPECT_EQ(client, QSize(109, 73));
  EXPECT_EQ(run.graph().axis.AxisMode, 2);
  EXPECT_EQ(run.graph().axis.AxisMins, 240);

  run.services().onDialogShown = [](platform::QtFormWindow& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Left);
    QTest::keyClick(&dialog, Qt::Key_Escape);
  };
  // Mode 0 is set first so that a cancel can be told from a confirm: a dialog that applied its
  // choice anyway would leave mode 2, and minutes moved off 240 by the Left key.
  run.ChooseNextMenuItem("自動");
  run.RightClickCanvas();
  run.ChooseNextMenuItem("固定値...");
  run.RightClickCanvas();
  EXPECT_EQ(run.graph().axis.AxisMode, 0);  // cancelled: nothing changed
  EXPECT_EQ(run.graph().axis.AxisMins, 240);
}

TEST_F(DialogsE2e, TheVersionDialogAnimatesAndAnyKeyClosesIt) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  std::string caption;
  QSize client;
  int stars = 0;
  bool closedByShift = false;
  run.services().onDialogShown = [&](platform::QtFormWindow& dialog) {
    caption = dialog.windowTitle().toStdString();
    client = dialog.size();
    QTest::qWait(550);  // five or so ticks of the 100 ms timer: one new star each
    const QImage& sky = dialog.picture(fomVersion::kPicWork)->image();
    for (int y = 0; y < sky.height(); ++y) {
      // The mask drops the alpha byte, so a pixel counts as soon as its colour is not pure black.
      for (int x = 0; x < sky.width(); ++x) stars += (sky.pixel(x, y) & 0xFFFFFFu) != 0 ? 1 : 0;
    }
    QTest::keyClick(&dialog, Qt::Key_Shift);  // a shift key alone closes it
    // Read inside the hook, while the dialog reference is valid; keyClick has delivered the key by
    // the time it returns.
    closedByShift = dialog.unloaded();
  };
  run.ChooseNextMenuItem("ﾊﾞｰｼﾞｮﾝ情報...");
  run.RightClickCanvas();
  EXPECT_EQ(caption, "ﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(client, QSize(265, 114));
  EXPECT_GE(stars, 2);
  EXPECT_TRUE(closedByShift);
  EXPECT_TRUE(run.window().isVisible());
}

}  // namespace
}  // namespace kovarine::test
