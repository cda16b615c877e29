// The meter's main window on Win32 end to end: start-up and its frame, stepping with the image
// buttons and the arrow keys, the popup menu and its commands, the hover read-out, switching
// graphs by double-click, resizing, closing with its settings, and the ways a run ends early.
#include "graph/read_out.h"
#include "app/window_placement.h"
#include "settings/settings_reader.h"
#include "tests/qt_e2e/sample_files.h"
#include "tests/support/design_window.h"
#include "tests/win32_e2e/meter_run.h"
#include "tests/win32_e2e/window_pixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/file_system.h"

namespace kovarine::test {
namespace {

LONG_PTR StyleOf(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWL_STYLE); }
LONG_PTR ExStyleOf(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWL_EXSTYLE); }

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

// A control's outer rectangle in its parent's client coordinates.
RECT PlaceOf(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void HoldKeys(std::initializer_list<int> keys) {
  BYTE state[256] = {};
  for (const int key : keys) state[static_cast<std::size_t>(key)] = 0x80;
  SetKeyboardState(state);
}

class MainWindowE2e : public ::testing::Test {
 protected:
  void TearDown() override { HoldKeys({}); }

  TempDir dir;
  std::string billing = WriteSample(dir);
  std::string settings = dir.File("Kovarine.ini");
};

TEST_F(MainWindowE2e, StartsOnTheRunningMonthWithItsGraphOnTopInItsFrame) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_NE(run.hwnd(), nullptr);
  EXPECT_EQ(ClassOf(run.hwnd()), platform::Win32FormWindow::kClassName);
  // Built from the design: the client area at 96 dpi.
  EXPECT_EQ(ClientSizeOf(run.hwnd()).cx, 338);
  EXPECT_EQ(ClientSizeOf(run.hwnd()).cy, 112);
  ASSERT_TRUE(run.Start());

  EXPECT_EQ(TextOf(run.hwnd()), "Kovarine");
  EXPECT_NE(ExStyleOf(run.hwnd()) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(run.window().topMostCalls(), 1);
  const LONG_PTR frame = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
  EXPECT_EQ(StyleOf(run.hwnd()) & frame, frame);
  EXPECT_EQ(StyleOf(run.hwnd()) & WS_MINIMIZEBOX, 0);
  // Placed with the default outer size; the client area is what the frame leaves of it.
  const SIZE outer = OuterSizeOf(run.hwnd());
  EXPECT_EQ(outer.cx, 346);
  EXPECT_EQ(outer.cy, 139);
  RECT framed{0, 0, 0, 0};
  AdjustWindowRectEx(&framed, static_cast<DWORD>(StyleOf(run.hwnd())), FALSE, static_cast<DWORD>(ExStyleOf(run.hwnd())));
  EXPECT_EQ(ClientSizeOf(run.hwnd()).cx, 346 - (framed.right - framed.left));
  EXPECT_EQ(ClientSizeOf(run.hwnd()).cy, 139 - (framed.bottom - framed.top));
  RECT placed{};
  GetWindowRect(run.hwnd(), &placed);
  const platform::Placement placement = run.window().GetPlacement();
  EXPECT_EQ(placement.left, placed.left);
  EXPECT_EQ(placement.top, placed.top);

  EXPECT_EQ(run.graph().ViewMode, 1);
  EXPECT_EQ(run.graph().table.DatCount, 10);
  EXPECT_FALSE(run.graph().table.ResultFlg);
  EXPECT_TRUE(IsWindowVisible(run.control(fomMain::kPicGraf)));
  EXPECT_TRUE(IsWindowVisible(run.control(fomMain::kPicPosOption)));

  // The window shows its canvases' drawings: the line of the month, the projection's text.
  platform::Win32Picture& graf = run.picture(fomMain::kPicGraf);
  graf.Repaint();
  const Pixels shown = WindowPixels(graf.hwnd());
  const Pixels drawn = SurfacePixels(graf.surface());
  EXPECT_TRUE(drawn.Has(kBrightGreen));
  EXPECT_TRUE(shown.Has(kBrightGreen));
  EXPECT_EQ(shown.width, drawn.width);
  EXPECT_EQ(shown.height, drawn.height);
  EXPECT_TRUE(shown.bits == drawn.bits) << "the window shows other pixels than its surface holds";
  run.picture(fomMain::kPicView).Repaint();
  EXPECT_TRUE(WindowPixels(run.control(fomMain::kPicView)).Has(kYellow));  // 予想
}

TEST_F(MainWindowE2e, StepsWithTheButtonsAndTheArrowKeysAcrossMonthAndYearEnds) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());

  // A press shows the button pressed; its release shows it at rest again.
  platform::Win32Picture& back = run.picture(fomMain::kPicLeftButton);
  const Pixels rest = SurfacePixels(back.surface());
  SendMessageW(back.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
  EXPECT_EQ(run.graph().ViewDate.month, 2);
  EXPECT_FALSE(SurfacePixels(back.surface()).bits == rest.bits);
  SendMessageW(back.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(8, 8));
  EXPECT_TRUE(SurfacePixels(back.surface()).bits == rest.bits);
  EXPECT_EQ(run.graph().ViewDate.month, 2);  // the release does not step
  EXPECT_TRUE(run.graph().table.ResultFlg);
  EXPECT_EQ(run.graph().table.DatCount, 29);

  struct Step {
    const char* what;
    std::function<void()> act;
    int year;
    int month;
    int datCount;
  };
  const Step steps[] = {
      {"Left", [&] { run.Key(VK_LEFT); }, 2000, 1, 31},
      {"Left", [&] { run.Key(VK_LEFT); }, 1999, 12, 31},
      // Any button presses an image button.
      {"right button on picRightButton", [&] { run.Click(fomMain::kPicRightButton, 2); }, 2000, 1, 31},
      {"left button on picRightButton", [&] { run.Click(fomMain::kPicRightButton, 1); }, 2000, 2, 29},
      // A key sent to a control reaches the form's window.
      {"Right on picGraf",
       [&] {
         SendMessageW(run.control(fomMain::kPicGraf), WM_KEYDOWN, VK_RIGHT, 1);
         SendMessageW(run.control(fomMain::kPicGraf), WM_KEYUP, VK_RIGHT, static_cast<LPARAM>(0xC0000001u));
       },
       2000, 3, 10},
      {"Right", [&] { run.Key(VK_RIGHT); }, 2000, 4, 0},
  };
  for (const Step& step : steps) {
    step.act();
    SCOPED_TRACE(step.what);
    EXPECT_EQ(run.graph().ViewDate.year, step.year);
    EXPECT_EQ(run.graph().ViewDate.month, step.month);
    EXPECT_EQ(run.graph().table.DatCount, step.datCount);
    EXPECT_EQ(IsWindowVisible(run.control(fomMain::kPicGraf)) != FALSE, step.datCount > 0);
    // Only the no-data view writes in red.
    EXPECT_EQ(WindowPixels(run.control(fomMain::kPicView)).Has(kRed), step.datCount == 0);
    // With records the canvas covers the panel's graph part, and a right-button release on the
    // panel opens no menu (an unasked menu fails the test).
    if (step.datCount > 0) run.Click(fomMain::kPicView, 2, POINT{200, 10});
  }
  EXPECT_FALSE(run.graph().table.ResultFlg);
  // In the no-data view the panel's right-button release opens the menu.
  run.ChooseNextMenuItem(std::nullopt);
  run.Click(fomMain::kPicView, 2, POINT{200, 10});
  EXPECT_EQ(run.menusShown, 1);
}

TEST_F(MainWindowE2e, KeysWithShiftCtrlOrAltHeldDoNothing) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  for (const int modifier : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
    HoldKeys({modifier});
    for (const int key : {VK_LEFT, VK_RIGHT, VK_SPACE, VK_ESCAPE}) run.Key(static_cast<WPARAM>(key));
    EXPECT_EQ(run.graph().ViewDate.month, 3) << modifier;
    EXPECT_EQ(run.graph().PosMode, 0) << modifier;
    EXPECT_TRUE(IsWindowVisible(run.hwnd())) << modifier;
  }
  HoldKeys({});
  run.Key(VK_LEFT);
  EXPECT_EQ(run.graph().ViewDate.month, 2);
}

TEST_F(MainWindowE2e, ThePopupMenuShowsItsChecksAndRunsEachCommand) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  const GraphState& graph = run.graph();
  struct Command {
    const char* caption;
    // The menu shown for it: the items checked, and whether the fall-back item is enabled.
    std::vector<std::string> checked;
    bool axisOverEnabled;
    std::function<void()> expect;
  };
  const Command commands[] = {
      {"年間ｱｸｾｽ量ｸﾞﾗﾌ", {"月間積み上げｸﾞﾗﾌ", "自動", "ｵｰﾊﾞｰしたら自動", "通常", "料金制度の通知"}, false,
       [&] {
         EXPECT_EQ(graph.ViewMode, 0);
         EXPECT_EQ(graph.table.DatCount, 3);
         EXPECT_FALSE(IsWindowVisible(run.control(fomMain::kPicPosOption)));
       }},
      {"立体", {"年間ｱｸｾｽ量ｸﾞﾗﾌ", "自動", "ｵｰﾊﾞｰしたら自動", "通常", "料金制度の通知"}, false, [&] { EXPECT_EQ(graph.GrafType, 1); }},
      {"料金制度に合わせる", {"年間ｱｸｾｽ量ｸﾞﾗﾌ", "自動", "ｵｰﾊﾞｰしたら自動", "立体", "料金制度の通知"}, false,
       [&] { EXPECT_EQ(graph.axis.AxisMode, 1); }},
      {"ｵｰﾊﾞｰしたら自動", {"年間ｱｸｾｽ量ｸﾞﾗﾌ", "料金制度に合わせる", "ｵｰﾊﾞｰしたら自動", "立体", "料金制度の通知"}, true,
       [&] { EXPECT_FALSE(graph.axis.AxisOver); }},
      {"自動", {"年間ｱｸｾｽ量ｸﾞﾗﾌ", "料金制度に合わせる", "立体", "料金制度の通知"}, true, [&] { EXPECT_EQ(graph.axis.AxisMode, 0); }},
      {"通常", {"年間ｱｸｾｽ量ｸﾞﾗﾌ", "自動", "立体", "料金制度の通知"}, false, [&] { EXPECT_EQ(graph.GrafType, 0); }},
      {"月間積み上げｸﾞﾗﾌ", {"年間ｱｸｾｽ量ｸﾞﾗﾌ", "自動", "通常", "料金制度の通知"}, false,
       [&] {
         EXPECT_EQ(graph.ViewMode, 1);
         EXPECT_EQ(graph.table.DatCount, 10);
         EXPECT_TRUE(IsWindowVisible(run.control(fomMain::kPicPosOption)));
       }},
  };
  int shown = 0;
  for (const Command& command : commands) {
    SCOPED_TRACE(command.caption);
    run.ChooseNextMenuItem(command.caption);
    run.RightClickCanvas();
    ASSERT_EQ(run.menusShown, ++shown);
    std::vector<std::string> checked;
    bool axisOverEnabled = false;
    for (const ShownMenuItem& item : run.lastMenu) {
      if (item.checked) checked.push_back(item.caption);
      if (item.caption == "ｵｰﾊﾞｰしたら自動") axisOverEnabled = item.enabled;
    }
    EXPECT_EQ(checked, command.checked);
    EXPECT_EQ(axisOverEnabled, command.axisOverEnabled);
    command.expect();
  }
  EXPECT_EQ(run.lastMenu.size(), 11u);

  // Dismissed, the menu changes nothing; the panel keeps its graph.
  run.ChooseNextMenuItem(std::nullopt);
  run.RightClickCanvas();
  EXPECT_EQ(run.menusShown, shown + 1);
  EXPECT_EQ(graph.ViewMode, 1);
  EXPECT_EQ(graph.GrafType, 0);
  EXPECT_TRUE(run.messages.empty());
}

TEST_F(MainWindowE2e, TheHelpCommandTellsWhenTheTextIsMissing) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  // This test program's folder holds no help text.
  ASSERT_FALSE(std::filesystem::exists(platform::ToFsPath(run.services().ProgramFolder() + "\\Kovarine.txt")));
  run.ChooseNextMenuItem("Kovarine のﾍﾙﾌﾟ");
  run.RightClickCanvas();
  EXPECT_EQ(run.messages, std::vector<std::string>{"付属の Kovarine.txt を読んで下さい。"});
  EXPECT_TRUE(IsWindowVisible(run.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(run.hwnd()));
}

TEST_F(MainWindowE2e, HoverReadsOutAPointAndABar) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  const GraphState& graph = run.graph();
  // The tip the core gives for a pixel of the canvas.
  auto coreText = [&](POINT at) {
    return GrafToolTipText(graph, static_cast<float>(graph.grafScale.FromPixelX(at.x)),
                           static_cast<float>(graph.grafScale.FromPixelY(at.y)));
  };

  // The monthly graph: the point of the 10th.
  const UsageRecord& tenth = graph.table.records[9];
  const UsageRecord& ninth = graph.table.records[8];
  const POINT point = run.GrafPoint(10, graph.GrafAxisMins - tenth.minutes);
  run.Hover(point);
  EXPECT_EQ(run.ToolTipText(), "3月10日  " + std::to_string(tenth.calls - ninth.calls) + "回  " +
                                   std::to_string(tenth.minutes - ninth.minutes) + "分");
  EXPECT_EQ(run.ToolTipText(), coreText(point));

  // The yearly graph: the middle of January's bar.
  run.ChooseNextMenuItem("年間ｱｸｾｽ量ｸﾞﾗﾌ");
  run.RightClickCanvas();
  const UsageRecord& january = graph.table.records[0];
  const POINT bar = run.GrafPoint(0.5, graph.GrafAxisMins - january.minutes / 2.0);
  run.Hover(bar);
  const std::string tip = run.ToolTipText();
  EXPECT_EQ(tip.rfind("2000年1月  10時間コース  ", 0), 0u) << tip;
  EXPECT_EQ(tip, coreText(bar));
  // Above every bar: no tip.
  run.Hover(POINT{run.GrafPoint(11.5, 0).x, 1});
  EXPECT_EQ(run.ToolTipText(), "");
}

TEST_F(MainWindowE2e, ADoubleClickOpensAMonthAndGoesBack) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  run.DoubleClick(fomMain::kPicGraf);
  EXPECT_EQ(run.graph().ViewMode, 0);
  EXPECT_EQ(run.graph().table.DatCount, 3);
  // February's column: the press before the double-click names the month.
  run.DoubleClick(fomMain::kPicGraf, run.GrafPoint(1.5, run.graph().GrafAxisMins / 2.0));
  EXPECT_EQ(run.graph().ViewMode, 1);
  EXPECT_EQ(run.graph().ViewDate, (Date{2000, 2, 1}));
  EXPECT_TRUE(run.graph().table.ResultFlg);
  EXPECT_EQ(run.graph().table.DatCount, 29);
  EXPECT_TRUE(IsWindowVisible(run.control(fomMain::kPicPosOption)));
}

TEST_F(MainWindowE2e, ResizingFollowsTheWidthAndHeightRules) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  const HWND view = run.control(fomMain::kPicView);
  const HWND graf = run.control(fomMain::kPicGraf);
  const HWND left = run.control(fomMain::kPicLeftButton);
  struct Resize {
    int width, height;                 // the window's client area asked for
    int viewWidth, viewHeight;         // picView's outer size then
    int buttonTop;                     // the image buttons' top in picView's inner area
  };
  const Resize resizes[] = {
      {500, 200, 500, 200, 200 - 4 - 16 - 8},
      // Too narrow and too low: nothing moves.
      {224, 68, 500, 200, 200 - 4 - 16 - 8},
      {225, 69, 225, 69, 70},
      // Wide, but too low: only the width follows.
      {400, 60, 400, 69, 70},
      // Low: the buttons stay above the least base line.
      {300, 90, 300, 90, 70},
  };
  for (const Resize& resize : resizes) {
    SCOPED_TRACE(std::to_string(resize.width) + "x" + std::to_string(resize.height));
    run.SetClientSize(resize.width, resize.height);
    ASSERT_EQ(ClientSizeOf(run.hwnd()).cx, resize.width);
    ASSERT_EQ(ClientSizeOf(run.hwnd()).cy, resize.height);
    EXPECT_EQ(OuterSizeOf(view).cx, resize.viewWidth);
    EXPECT_EQ(OuterSizeOf(view).cy, resize.viewHeight);
    EXPECT_EQ(ClientSizeOf(view).cx, resize.viewWidth - 4);
    EXPECT_EQ(ClientSizeOf(graf).cx, resize.viewWidth - 4 - fomMain::kGrafLeft);
    EXPECT_EQ(ClientSizeOf(graf).cy, resize.viewHeight - 4);
    EXPECT_EQ(PlaceOf(graf).left, fomMain::kGrafLeft);
    EXPECT_EQ(PlaceOf(left).top, resize.buttonTop);
    EXPECT_EQ(PlaceOf(run.control(fomMain::kPicRightButton)).top, resize.buttonTop);
    EXPECT_EQ(run.picture(fomMain::kPicLeftButton).Top(), resize.buttonTop);
    // The canvas is drawn anew at its size, and shows wherever the window does not cut it off.
    EXPECT_TRUE(SurfacePixels(run.picture(fomMain::kPicGraf).surface()).Has(kBrightGreen));
    if (resize.viewWidth == resize.width && resize.viewHeight == resize.height) {
      EXPECT_TRUE(WindowPixels(graf).Has(kBrightGreen));
    }
  }
}

TEST_F(MainWindowE2e, ClosingWritesTheSettingsAndTheNextStartIsPlacedFromThem) {
  // A file name the caption shows, with a settings file kept.
  const std::string named = dir.File("ab123456.log");
  std::filesystem::copy_file(platform::ToFsPath(billing), platform::ToFsPath(named));
  platform::Placement placed;
  SIZE client{};
  {
    MeterRun run(Arguments(named, settings), kNow);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(TextOf(run.hwnd()), "Kovarine (AB123456)");
    run.ChooseNextMenuItem("立体");
    run.RightClickCanvas();
    run.Key(VK_SPACE);  // the point marks on
    EXPECT_EQ(run.graph().PosMode, 1);
    SetWindowPos(run.hwnd(), nullptr, 40, 50, 420, 180, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    placed = run.window().GetPlacement();
    client = ClientSizeOf(run.hwnd());
    const HWND hwnd = run.hwnd();
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(run.window().unloaded());
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(run.form().programEnd(), ProgramEnd::Closed);
  }
  EXPECT_EQ(placed, (platform::Placement{40, 50, 420, 180}));
  Settings saved;
  platform::Win32Services screen;
  GetPara(saved, settings, DefaultScreen(screen.Monitors(), test::kDesignWindow));
  EXPECT_EQ(saved.GrafType, 1);
  EXPECT_EQ(saved.PosMode, 1);
  EXPECT_EQ(saved.State, 0);
  EXPECT_EQ((platform::Placement{saved.Left, saved.Top, saved.Width, saved.Height}), placed);

  MeterRun again(Arguments(named, settings), kNow);
  ASSERT_TRUE(again.Start());
  EXPECT_EQ(again.graph().GrafType, 1);
  EXPECT_EQ(again.graph().PosMode, 1);
  EXPECT_EQ(again.window().GetPlacement(), placed);
  RECT outer{};
  GetWindowRect(again.hwnd(), &outer);
  EXPECT_EQ(outer.left, 40);
  EXPECT_EQ(outer.top, 50);
  EXPECT_EQ(ClientSizeOf(again.hwnd()).cx, client.cx);
  EXPECT_EQ(ClientSizeOf(again.hwnd()).cy, client.cy);
  EXPECT_EQ(OuterSizeOf(again.control(fomMain::kPicView)).cx, client.cx);
}

TEST_F(MainWindowE2e, AFileLargerThanMemoryEndsTheRunWithItsMessage) {
  const std::string big = dir.Write("huge.log", "");
  test::SetFileLength(platform::ToFsPath(big), std::uintmax_t{1} << 40);  // sparse
  MeterRun run(Arguments(big, settings), kNow);
  EXPECT_FALSE(run.Start());
  EXPECT_EQ(run.messages, std::vector<std::string>{big + " の読取に失敗しました"});
  EXPECT_EQ(run.form().programEnd(), ProgramEnd::EmergencyStop);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Kovarine.ini"));
}

// A size no screen has, as a hand-edited or damaged file holds it: the window opens at the default
// size and closing saves what it was given.
TEST_F(MainWindowE2e, AHugeSizeInTheSettingsOpensAndIsSavedAtTheDefaultSize) {
  dir.Write("Kovarine.ini", "[Settings]\r\nLeft=40\r\nTop=50\r\nWidth=2147483647\r\nHeight=2147483647\r\n");
  {
    MeterRun run(Arguments(billing, settings), kNow);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.window().GetPlacement(), (platform::Placement{40, 50, 346, 139}));
    RECT outer{};
    GetWindowRect(run.hwnd(), &outer);
    EXPECT_EQ(outer.left, 40);
    EXPECT_EQ(outer.top, 50);
    EXPECT_EQ(OuterSizeOf(run.hwnd()).cx, 346);
    EXPECT_EQ(OuterSizeOf(run.hwnd()).cy, 139);
    SendMessageW(run.hwnd(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.window().unloaded());
  }
  Settings saved;
  GetPara(saved, settings, ScreenSize{1024, 768, test::kDesignWindow});
  EXPECT_EQ((platform::Placement{saved.Left, saved.Top, saved.Width, saved.Height}),
            (platform::Placement{40, 50, 346, 139}));
}

TEST_F(MainWindowE2e, AnUnreadableFileEndsTheRunWithoutSettings) {
  // Too short a path to name continuation files, relative to the current folder.
  dir.Write("ab", "not a billing file");
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  MeterRun run(Arguments("ab", settings), kNow);
  const bool started = run.Start();
  std::filesystem::current_path(cwd);
  EXPECT_FALSE(started);
  EXPECT_EQ(run.messages, std::vector<std::string>{"ab の読取に失敗しました"});
  EXPECT_EQ(run.form().programEnd(), ProgramEnd::EmergencyStop);
  EXPECT_TRUE(run.services().ended());
  EXPECT_FALSE(IsWindowVisible(run.hwnd()));
  // Closing what is left runs no closing step.
  SendMessageW(run.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Kovarine.ini"));
}

TEST_F(MainWindowE2e, AnEmptyCommandLineShowsItsMessageAndNoWindow) {
  MeterRun run("", kNow);
  EXPECT_FALSE(run.Start());
  EXPECT_FALSE(IsWindowVisible(run.hwnd()));
  EXPECT_EQ(run.messages,
            std::vector<std::string>{"プラグインから起動するか、課金情報ファイルをドラッグ＆ドロップして起動して下さい。"});
  EXPECT_EQ(run.form().programEnd(), ProgramEnd::NoArguments);
}

}  // namespace
}  // namespace kovarine::test
