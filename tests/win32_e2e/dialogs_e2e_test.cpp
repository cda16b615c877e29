// The two modal dialogs opened from the meter's popup menu on Win32, driven through their own
// message loops with posted keys and timer ticks.
#include "tests/qt_e2e/sample_files.h"
#include "tests/win32_e2e/meter_run.h"
#include "tests/win32_e2e/window_pixels.h"

#include <gtest/gtest.h>

namespace kovarine::test {
namespace {

// What a dialog's window was when it showed.
struct ShownDialog {
  HWND hwnd = nullptr;
  std::string caption;
  SIZE client{};
  HWND owner = nullptr;
  bool ownerEnabled = true;
  LONG_PTR style = 0;
  LONG_PTR exStyle = 0;
};

ShownDialog Look(platform::Win32FormWindow& dialog) {
  ShownDialog shown;
  shown.hwnd = dialog.hwnd();
  shown.caption = TextOf(dialog.hwnd());
  shown.client = ClientSizeOf(dialog.hwnd());
  shown.owner = GetWindow(dialog.hwnd(), GW_OWNER);
  shown.ownerEnabled = shown.owner != nullptr && IsWindowEnabled(shown.owner);
  shown.style = GetWindowLongPtrW(dialog.hwnd(), GWL_STYLE);
  shown.exStyle = GetWindowLongPtrW(dialog.hwnd(), GWL_EXSTYLE);
  return shown;
}

class DialogsE2e : public ::testing::Test {
 protected:
  TempDir dir;
  std::string billing = WriteSample(dir);
};

TEST_F(DialogsE2e, TheMaximumTimeDialogConfirmsAndCancels) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  ShownDialog shown;
  run.services().onDialogShown = [&](platform::Win32FormWindow& dialog) {
    shown = Look(dialog);
    PostKey(dialog.hwnd(), VK_RIGHT);  // 180 → 240
    PostKey(dialog.hwnd(), VK_RETURN);
  };
  run.ChooseNextMenuItem("固定値...");
  run.RightClickCanvas();
  ASSERT_NE(shown.hwnd, nullptr) << "no dialog";
  EXPECT_EQ(shown.caption, "最大時間の設定");
  EXPECT_EQ(shown.client.cx, 109);
  EXPECT_EQ(shown.client.cy, 73);
  // A tool-window caption without boxes, owned by the main window, which it disables meanwhile.
  EXPECT_NE(shown.exStyle & WS_EX_TOOLWINDOW, 0);
  EXPECT_EQ(shown.style & (WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
  EXPECT_EQ(shown.owner, run.hwnd());
  EXPECT_FALSE(shown.ownerEnabled);
  EXPECT_FALSE(IsWindow(shown.hwnd));
  EXPECT_TRUE(IsWindowEnabled(run.hwnd()));
  EXPECT_EQ(run.graph().axis.AxisMode, 2);
  EXPECT_EQ(run.graph().axis.AxisMins, 240);

  // Cancelled: the mode, the maximum and the menu's checks stay as they were.
  run.ChooseNextMenuItem("自動");
  run.RightClickCanvas();
  shown = ShownDialog{};
  run.services().onDialogShown = [&](platform::Win32FormWindow& dialog) {
    shown = Look(dialog);
    PostKey(dialog.hwnd(), VK_LEFT);
    PostKey(dialog.hwnd(), VK_ESCAPE);
  };
  run.ChooseNextMenuItem("固定値...");
  run.RightClickCanvas();
  ASSERT_NE(shown.hwnd, nullptr) << "no dialog";
  EXPECT_FALSE(IsWindow(shown.hwnd));
  EXPECT_EQ(run.graph().axis.AxisMode, 0);
  EXPECT_EQ(run.graph().axis.AxisMins, 240);
  run.ChooseNextMenuItem(std::nullopt);
  run.RightClickCanvas();
  for (const ShownMenuItem& item : run.lastMenu) {
    if (item.caption == "自動" || item.caption == "固定値...") {
      EXPECT_EQ(item.checked, item.caption == "自動") << item.caption;
    }
  }
}

TEST_F(DialogsE2e, TheVersionDialogAnimatesWithItsTimerAndAnyKeyClosesIt) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  ShownDialog shown;
  int starsAfterOne = 0;
  int starsAfterTen = 0;
  int starsShown = 0;
  bool textShown = false;
  run.services().onDialogShown = [&](platform::Win32FormWindow& dialog) {
    shown = Look(dialog);
    const platform::Win32Picture& work = *dialog.picture(fomVersion::kPicWork);
    const platform::Win32Picture& back = *dialog.picture(fomVersion::kPicBack);
    // Each tick of the timer adds a star to the hidden star field.
    SendMessageW(dialog.hwnd(), WM_TIMER, platform::Win32FormWindow::kTimerId, 0);
    starsAfterOne = SurfacePixels(work.surface()).Lit();
    for (int tick = 1; tick < 10; ++tick) SendMessageW(dialog.hwnd(), WM_TIMER, platform::Win32FormWindow::kTimerId, 0);
    const Pixels sky = SurfacePixels(work.surface());
    starsAfterTen = sky.Lit();
    // The visible canvas shows the stars under the white text.
    const Pixels window = WindowPixels(back.hwnd());
    textShown = window.Has(kWhite);
    for (int y = 0; y < sky.height && y < window.height; ++y) {
      for (int x = 0; x < sky.width && x < window.width; ++x) {
        if (sky.At(x, y) != kBlack && window.At(x, y) == sky.At(x, y)) ++starsShown;
      }
    }
    // A shift key alone closes it.
    PostKey(dialog.hwnd(), VK_SHIFT);
  };
  run.ChooseNextMenuItem("ﾊﾞｰｼﾞｮﾝ情報...");
  run.RightClickCanvas();
  ASSERT_NE(shown.hwnd, nullptr) << "no dialog";
  EXPECT_EQ(shown.caption, "ﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(shown.client.cx, 265);
  EXPECT_EQ(shown.client.cy, 114);
  // A dialog frame with its close box and no other box, on top.
  EXPECT_NE(shown.exStyle & WS_EX_DLGMODALFRAME, 0);
  EXPECT_NE(shown.exStyle & WS_EX_TOPMOST, 0);
  EXPECT_NE(shown.style & WS_SYSMENU, 0);
  EXPECT_EQ(shown.style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
  EXPECT_EQ(shown.owner, run.hwnd());
  EXPECT_FALSE(shown.ownerEnabled);
  EXPECT_EQ(starsAfterOne, 1);
  EXPECT_GT(starsAfterTen, starsAfterOne);
  EXPECT_LE(starsAfterTen, 10);
  EXPECT_GT(starsShown, 0);
  EXPECT_TRUE(textShown);
  EXPECT_FALSE(IsWindow(shown.hwnd));
  EXPECT_TRUE(IsWindowVisible(run.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(run.hwnd()));
}

}  // namespace
}  // namespace kovarine::test
