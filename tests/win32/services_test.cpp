#include "platform/win32/win32_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_form_window.h"
#include "tests/support/recording_form.h"

namespace kovarine::platform {
namespace {

using test::Control;
using test::RecordingForm;
using Events = std::vector<std::string>;

FormDesign MainDesign() {
  FormDesign design;
  design.caption = "Kovarine";
  design.clientWidth = 338;
  design.clientHeight = 112;
  design.maximizeBox = true;
  design.controls = {Control(1, -1, 0, 0, 338, 112)};
  return design;
}

// Without a system menu or close box this dialog offers no button to close it, so the test closes
// it from its key handler. The centring test relies on centredOnOwner.
FormDesign DialogDesign() {
  FormDesign design;
  design.caption = "最大時間の設定";
  design.clientWidth = 130;
  design.clientHeight = 66;
  design.frame = FrameKind::ToolWindow;
  design.systemMenu = false;
  design.closeBox = false;
  design.centredOnOwner = true;
  design.controls = {Control(1, -1, 0, 0, 130, 66)};
  return design;
}

// In screen coordinates, with halves dropped: edges at 100 and 445 give 272, not 272.5. Two
// windows with the same true centre can thus differ by one pixel, which the dialog test allows
// for.
POINT CentreOf(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::wstring TextOf(HWND hwnd) {
  wchar_t text[256] = {};
  GetWindowTextW(hwnd, text, 256);
  return text;
}

// A message box keeps its text in a child of class Static, and its icon can be one too, so all of
// them are collected and the text is looked for among them. Returning TRUE keeps the enumeration
// going.
BOOL CALLBACK CollectStatic(HWND child, LPARAM texts) {
  wchar_t name[32] = {};
  GetClassNameW(child, name, 32);
  if (std::wstring(name) == L"Static") reinterpret_cast<std::vector<std::wstring>*>(texts)->push_back(TextOf(child));
  return TRUE;
}

class Win32ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The services need the main window as the owner of what they open. A failed load ends SetUp,
    // and the test's body is then not run.
    services.SetMainWindow(&window);
    ASSERT_TRUE(window.LoadForm());
    window.SetPlacement(Placement{100, 80, 346, 139});
    window.ShowAsPlaced();
  }

  RecordingForm form{MainDesign()};
  Win32Services services;
  // Declared last because it is built from the form and the services; members are destroyed in
  // reverse order, so both still exist while the window goes.
  Win32FormWindow window{form, services};
};

TEST_F(Win32ServicesTest, MessagesAreBoxesTitledKovarineOwnedByTheMainWindow) {
  std::vector<std::string> seen;
  std::vector<std::wstring> statics;
  HWND owner = nullptr;
  services.onMessageBox = [&](HWND box, std::string_view text) {
    seen.push_back(std::string(text));
    EXPECT_EQ(TextOf(box), L"Kovarine");
    owner = GetWindow(box, GW_OWNER);
    statics.clear();
    EnumChildWindows(box, &CollectStatic, reinterpret_cast<LPARAM>(&statics));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  };
  services.ShowMessage("Kovarine.txt が見つかりません", MessageIcon::Information);
  services.ShowMessage("D:\\dial\\usage.log の読取に失敗しました", MessageIcon::Error);
  EXPECT_EQ(seen, (std::vector<std::string>{"Kovarine.txt が見つかりません", "D:\\dial\\usage.log の読取に失敗しました"}));
  EXPECT_EQ(owner, window.hwnd());
  // The text is shown as given.
  EXPECT_NE(std::find(statics.begin(), statics.end(), ToWide("D:\\dial\\usage.log の読取に失敗しました")),
            statics.end());
  // The main window takes input again once the box is gone, and has the keyboard.
  EXPECT_TRUE(IsWindowEnabled(window.hwnd()));
  EXPECT_EQ(GetActiveWindow(), window.hwnd());
  EXPECT_EQ(GetFocus(), window.hwnd());
}

TEST_F(Win32ServicesTest, ThePopupMenuShowsChecksAndStatesAndReturnsTheItemChosen) {
  MenuItem graph{0, "表示内容", false, false, true, platform::MenuMark::None, {}};
  graph.submenu = {MenuItem{100, "年間ｱｸｾｽ量ｸﾞﾗﾌ", false, true, true, platform::MenuMark::Choice, {}},
                   MenuItem{101, "月間積み上げｸﾞﾗﾌ", false, false, true, platform::MenuMark::Choice, {}}};
  const std::vector<MenuItem> items = {graph, MenuItem{0, "", true, false, true, platform::MenuMark::None, {}},
                                       MenuItem{300, "ｵｰﾊﾞｰしたら自動", false, false, false, platform::MenuMark::Switch, {}},
                                       MenuItem{600, "ﾊﾞｰｼﾞｮﾝ情報...", false, false, true, platform::MenuMark::None, {}}};
  struct Choice {
    std::vector<WPARAM> keys;
    std::optional<int> chosen;
  };
  // Down from nothing selected: the submenu, then (the separator and the disabled item are
  // skipped) the last item.
  const Choice choices[] = {{{VK_DOWN, VK_UP, VK_RETURN}, 600},
                            {{VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, 101},
                            {{VK_ESCAPE}, std::nullopt}};
  for (const Choice& choice : choices) {
    services.onPopupMenu = [&](HMENU menu, HWND owner) {
      EXPECT_EQ(owner, window.hwnd());
      ASSERT_EQ(GetMenuItemCount(menu), 4);
      HMENU submenu = GetSubMenu(menu, 0);
      ASSERT_NE(submenu, nullptr);
      EXPECT_EQ(GetMenuState(submenu, 100, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
      EXPECT_EQ(GetMenuState(submenu, 101, MF_BYCOMMAND) & MF_CHECKED, 0u);
      // The choices are radio items (Active Accessibility reads the menu's own types).
      MENUITEMINFOW info{};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_FTYPE;
      ASSERT_TRUE(GetMenuItemInfoW(submenu, 101, FALSE, &info));
      EXPECT_NE(info.fType & MFT_RADIOCHECK, 0u);
      // A switch and a command are plain check and command items.
      for (const UINT id : {300u, 600u}) {
        info.fType = 0;
        ASSERT_TRUE(GetMenuItemInfoW(menu, id, FALSE, &info));
        EXPECT_EQ(info.fType & MFT_RADIOCHECK, 0u) << id;
      }
      EXPECT_NE(GetMenuState(menu, 1, MF_BYPOSITION) & MF_SEPARATOR, 0u);
      EXPECT_NE(GetMenuState(menu, 300, MF_BYCOMMAND) & MF_GRAYED, 0u);
      wchar_t caption[64] = {};
      GetMenuStringW(menu, 600, caption, 64, MF_BYCOMMAND);
      EXPECT_EQ(ToUtf8(caption), "ﾊﾞｰｼﾞｮﾝ情報...");
      for (const WPARAM key : choice.keys) {
        PostMessageW(owner, WM_KEYDOWN, key, 0);
        PostMessageW(owner, WM_KEYUP, key, 0xC0000000);
      }
    };
    EXPECT_EQ(services.ShowPopupMenu(items), choice.chosen);
    EXPECT_EQ(GetFocus(), window.hwnd());
  }
}

TEST_F(Win32ServicesTest, ADialogRunsModallyCentredOnTheMainWindowWhichItDisables) {
  RecordingForm dialog(DialogDesign());
  dialog.onKeyDown = [&](int) { dialog.host->window().Close(); };
  bool shown = false;
  services.onDialogShown = [&](Win32FormWindow& dialogWindow) {
    shown = true;
    EXPECT_TRUE(IsWindowVisible(dialogWindow.hwnd()));
    EXPECT_EQ(GetWindow(dialogWindow.hwnd(), GW_OWNER), window.hwnd());
    EXPECT_FALSE(IsWindowEnabled(window.hwnd()));
    const POINT dialogCentre = CentreOf(dialogWindow.hwnd());
    const POINT mainCentre = CentreOf(window.hwnd());
    EXPECT_LE(std::abs(dialogCentre.x - mainCentre.x), 1);
    EXPECT_LE(std::abs(dialogCentre.y - mainCentre.y), 1);
    EXPECT_EQ(GetFocus(), dialogWindow.hwnd());
    // Its own loop handles the key; the form closes its window.
    PostMessageW(dialogWindow.hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
  };
  services.RunModal(dialog);
  EXPECT_TRUE(shown);
  EXPECT_EQ(dialog.Take(), (Events{"Load", "KeyDown 27", "Unload"}));
  EXPECT_TRUE(IsWindowEnabled(window.hwnd()));
  EXPECT_EQ(GetActiveWindow(), window.hwnd());
  EXPECT_EQ(GetFocus(), window.hwnd());
  // The main window saw none of the dialog's keys.
  for (const std::string& event : form.Take()) EXPECT_EQ(event.rfind("Key", 0), std::string::npos) << event;
}

TEST_F(Win32ServicesTest, ADialogWhoseLoadFailsIsNeverShown) {
  RecordingForm dialog(DialogDesign());
  dialog.onLoad = [](FormHost&) { return false; };
  // The hook turns any showing of the dialog into a failure.
  services.onDialogShown = [](Win32FormWindow&) { ADD_FAILURE() << "shown"; };
  services.RunModal(dialog);
  // A form that refused to load gets no Unload, so its closing step must not be counted on to undo
  // a half-finished load.
  EXPECT_EQ(dialog.Take(), Events{"Load"});
  EXPECT_TRUE(IsWindowEnabled(window.hwnd()));
}

TEST_F(Win32ServicesTest, TheProgramsFolderMonitorsAndStartingPrograms) {
  const std::string folder = services.ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '\\');
  // This test program lies in the folder, so it is the folder of the running program, not the
  // current directory.
  EXPECT_TRUE(std::filesystem::exists(ToFsPath(folder + "\\win32_tests.exe"))) << folder;
  // The monitors are the system's, the primary first, each work area within its monitor.
  const std::vector<Monitor> monitors = services.Monitors();
  ASSERT_FALSE(monitors.empty());
  EXPECT_EQ(monitors.size(), static_cast<std::size_t>(GetSystemMetrics(SM_CMONITORS)));
  EXPECT_TRUE(monitors[0].primary);
  // Windows puts the primary monitor's top left corner at (0, 0); the others may have negative
  // coordinates.
  EXPECT_EQ(monitors[0].bounds, (ScreenRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
  RECT system{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &system, 0));
  // RECT holds edges but ScreenRect holds a size, so right and bottom are turned into width and
  // height: edges 40 and 1080 give a height of 1040.
  EXPECT_EQ(monitors[0].workArea,
            (ScreenRect{static_cast<int>(system.left), static_cast<int>(system.top),
                        static_cast<int>(system.right - system.left), static_cast<int>(system.bottom - system.top)}));
  for (const Monitor& monitor : monitors) {
    const ScreenRect& work = monitor.workArea;
    EXPECT_GT(work.width, 0);
    EXPECT_GT(work.height, 0);
    EXPECT_GE(work.left, monitor.bounds.left);
    EXPECT_GE(work.top, monitor.bounds.top);
    // Right edges are compared, not widths: on a monitor at 1920 that is 1280 wide, the work area
    // must end at 3200 or before.
    EXPECT_LE(work.left + work.width, monitor.bounds.left + monitor.bounds.width);
    EXPECT_LE(work.top + work.height, monitor.bounds.top + monitor.bounds.height);
  }
  // Not waited for; a program that is not there cannot start.
  EXPECT_TRUE(services.StartProgram("cmd.exe /c exit 0"));
  EXPECT_FALSE(services.StartProgram("no-such-program-here.exe \"x\""));
  // An empty command line names no program and is reported as a failed start.
  EXPECT_FALSE(services.StartProgram(""));
}

}  // namespace
}  // namespace kovarine::platform
