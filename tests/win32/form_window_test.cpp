#include "platform/win32/win32_form_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_services.h"
#include "resources/win32/resource_ids.h"
#include "tests/support/input_contract.h"
#include "tests/support/recording_form.h"
#include "tests/win32/pump_until.h"

namespace kovarine::platform {
namespace {

using test::Control;
using test::RecordingForm;
using Events = std::vector<std::string>;

// These ids are also the first number in the mouse and paint events: "MouseDown 2 1 5,6" is the
// canvas, the left button and the position.
constexpr int kPanel = 1;
constexpr int kCanvas = 2;
constexpr int kButton = 3;
constexpr int kHidden = 4;

// A main window like the meter's: a bordered panel filling it, a canvas and a button on the
// panel, a hidden picture.
FormDesign MainDesign() {
  FormDesign design;
  design.caption = "Kovarine";
  design.clientWidth = 338;
  design.clientHeight = 112;
  design.frame = FrameKind::Sizable;
  design.maximizeBox = true;
  // The arguments are id, parent id (-1 for the form itself), left, top, width, height, then the
  // flags for border and visibility. The panel is 129 high in a client area of 112, so its lower
  // part is clipped.
  design.controls = {Control(kPanel, -1, 0, 0, 337, 129, true), Control(kCanvas, kPanel, 112, 0, 218, 105),
                     Control(kButton, kPanel, 8, 80, 16, 16), Control(kHidden, -1, 0, 0, 50, 20, false, false)};
  return design;
}

FormDesign DialogDesign(FrameKind frame) {
  FormDesign design;
  design.caption = "ﾊﾞｰｼﾞｮﾝ情報";
  design.clientWidth = 265;
  design.clientHeight = 114;
  design.frame = frame;
  design.systemMenu = frame == FrameKind::Dialog;
  design.closeBox = frame == FrameKind::Dialog;
  design.centredOnOwner = true;
  design.controls = {Control(1, -1, 0, 0, 265, 114)};
  return design;
}

// GetWindowLongPtrW also returns 0 for a bad handle, so a check that bits are absent means
// something only after the handle is known to be good.
LONG_PTR StyleOf(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWL_STYLE); }
LONG_PTR ExStyleOf(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWL_EXSTYLE); }

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

// The left and top of a client rectangle are 0, so right and bottom are its size.
Size ClientOf(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  return Size{client.right, client.bottom};
}

// Packs a position as mouse messages carry it, x in the low word and y in the high one. The casts
// through SHORT keep negative values: -30 travels as 0xFFE2 and reads back as -30 when the word is
// taken as signed.
LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(x)), static_cast<WORD>(static_cast<SHORT>(y))); }

class Win32FormWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { services.SetMainWindow(&window); }
  void TearDown() override {
    // The keyboard state belongs to the thread, not to a window, so a Shift or Alt set by one test
    // would still be down in the next.
    BYTE keys[256] = {};
    SetKeyboardState(keys);
  }
  // Loaded and shown, with the events of both taken.
  void Show() {
    ASSERT_TRUE(window.LoadForm());
    window.ShowAsPlaced();
    // Pumped before the events are taken, so that those caused by posted messages are discarded
    // too.
    PumpMessages();
    form.Take();
  }
  HWND Picture(int id) const { return window.picture(id)->hwnd(); }

  // The services name the program's icon, from this program's resources, before the window.
  static Win32Services& NamedServices(Win32Services& services) {
    services.SetProgramIcon(KOVARINE_ICON_ID);
    return services;
  }

  RecordingForm form{MainDesign()};
  Win32Services services;
  Win32FormWindow window{form, NamedServices(services)};
};

TEST_F(Win32FormWindowTest, TheMainWindowHasTheSizableFrameAndNoTaskBarButton) {
  const HWND hwnd = window.hwnd();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(ClassOf(hwnd), Win32FormWindow::kClassName);
  const LONG_PTR style = StyleOf(hwnd);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX),
            WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX);
  EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_POPUP), 0);
  EXPECT_EQ(ExStyleOf(hwnd) & (WS_EX_APPWINDOW | WS_EX_TOOLWINDOW), 0);
  // An owned window has no task-bar button: its owner is a window that is never shown.
  const HWND owner = GetWindow(hwnd, GW_OWNER);
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(ClassOf(owner), Win32FormWindow::kOwnerClassName);
  Show();
  EXPECT_FALSE(IsWindowVisible(owner));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(window.ClientSize(), (Size{338, 112}));
  wchar_t caption[32] = {};
  GetWindowTextW(hwnd, caption, 32);
  EXPECT_STREQ(caption, L"Kovarine");
  // The program's icon, from its resources.
  const auto icon = reinterpret_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(KOVARINE_ICON_ID), IMAGE_ICON, 32, 32, LR_SHARED));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0)), icon);
  EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0), 0);
  {
    // Services that name no icon give their windows none.
    RecordingForm other{MainDesign()};
    Win32Services unnamed;
    Win32FormWindow plain(other, unnamed);
    EXPECT_EQ(SendMessageW(plain.hwnd(), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_EQ(SendMessageW(plain.hwnd(), WM_GETICON, ICON_SMALL, 0), 0);
  }
  window.SetCaption("Kovarine (AB123456)");
  GetWindowTextW(hwnd, caption, 32);
  EXPECT_STREQ(caption, L"Kovarine (AB123456)");
}

TEST_F(Win32FormWindowTest, DialogsHaveTheirFramesAreOwnedByTheMainWindowAndKeepTheirClientSize) {
  // All bits of style and exStyle must be set and all bits of notStyle clear. WS_SYSMENU changes
  // sides between the two cases, as systemMenu does in DialogDesign.
  struct FrameCase {
    FrameKind frame;
    LONG_PTR style;       // wanted
    LONG_PTR notStyle;    // not wanted
    LONG_PTR exStyle;
  };
  const FrameCase cases[] = {
      {FrameKind::ToolWindow, WS_POPUP | WS_CAPTION, WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       WS_EX_TOOLWINDOW},
      {FrameKind::Dialog, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       WS_EX_DLGMODALFRAME},
  };
  for (const FrameCase& c : cases) {
    RecordingForm dialog(DialogDesign(c.frame));
    // The third argument makes the fixture's window the owner. LoadForm is not called, so the
    // client size checked below is the one the window is created with.
    Win32FormWindow dialogWindow(dialog, services, &window);
    const HWND hwnd = dialogWindow.hwnd();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(StyleOf(hwnd) & c.style, c.style) << static_cast<int>(c.frame);
    EXPECT_EQ(StyleOf(hwnd) & c.notStyle, 0) << static_cast<int>(c.frame);
    EXPECT_EQ(ExStyleOf(hwnd) & c.exStyle, c.exStyle) << static_cast<int>(c.frame);
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), window.hwnd());
    EXPECT_EQ(ClientOf(hwnd), (Size{265, 114})) << static_cast<int>(c.frame);
    // A fixed frame shows no icon in its caption.
    EXPECT_EQ(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0), 0) << static_cast<int>(c.frame);
    // A caption can fall back on the small icon of the window class, so that one must be missing
    // as well.
    EXPECT_EQ(GetClassLongPtrW(hwnd, GCLP_HICONSM), 0u) << static_cast<int>(c.frame);
  }
}

TEST_F(Win32FormWindowTest, ControlsAreChildWindowsFoundByTheirIds) {
  // GetDlgItem searches direct children only, so finding the canvas and the button under the panel
  // also proves how they are nested.
  const HWND panel = GetDlgItem(window.hwnd(), kPanel);
  ASSERT_EQ(panel, Picture(kPanel));
  EXPECT_EQ(ClassOf(panel), Win32Picture::kClassName);
  EXPECT_EQ(GetDlgItem(panel, kCanvas), Picture(kCanvas));
  EXPECT_EQ(GetDlgItem(panel, kButton), Picture(kButton));
  // The bordered panel: the client edge, and a surface of the inner size.
  EXPECT_NE(ExStyleOf(panel) & WS_EX_CLIENTEDGE, 0);
  // Width and Height are the outer size, the surface the inner one: 337 - 2 * 2 = 333 and 129 - 2
  // * 2 = 125.
  EXPECT_EQ(ClientOf(panel), (Size{333, 125}));
  PictureControl& view = window.control(kPanel);
  EXPECT_EQ(view.Width(), 337);
  EXPECT_EQ(view.Height(), 129);
  EXPECT_EQ(view.surface().Width(), 333);
  EXPECT_EQ(view.surface().Height(), 125);
  // A control lies in its parent's inner area.
  RECT canvas;
  GetWindowRect(Picture(kCanvas), &canvas);
  // ScreenToClient counts from inside the client edge, so the 112 does not include the panel's 2
  // pixels of border.
  POINT corner{canvas.left, canvas.top};
  ScreenToClient(panel, &corner);
  EXPECT_EQ(corner.x, 112);
  EXPECT_EQ(corner.y, 0);
  EXPECT_EQ(ExStyleOf(Picture(kCanvas)) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(window.control(kCanvas).surface().Width(), 218);

  // IsWindowVisible also asks the ancestors, so the canvas cannot count as visible before the main
  // window is shown.
  Show();
  EXPECT_TRUE(IsWindowVisible(Picture(kCanvas)));
  EXPECT_FALSE(IsWindowVisible(Picture(kHidden)));
  window.control(kCanvas).SetVisible(false);
  EXPECT_FALSE(IsWindowVisible(Picture(kCanvas)));
  EXPECT_FALSE(window.control(kCanvas).IsVisible());
  window.control(kCanvas).SetVisible(true);
  EXPECT_TRUE(IsWindowVisible(Picture(kCanvas)));
  // A picture the design hides is never shown.
  window.control(kHidden).SetVisible(true);
  EXPECT_FALSE(IsWindowVisible(Picture(kHidden)));
}

// Moved to a monitor of 192 dpi (WM_DPICHANGED, as per-monitor awareness gets it): the window
// takes the suggested rectangle, the pictures their design places and sizes at 192 dpi with
// surfaces at scale 2 (fonts at 192 dpi), the form hears ScaleChanged and then Resize; and back.
TEST_F(Win32FormWindowTest, AChangeOfDensityRescalesTheWindowAndItsPictures) {
  Show();
  ASSERT_EQ(window.Scale(), 1.0) << "the prefix runs at 96 dpi";
  const int textHeight = window.control(kCanvas).surface().MeasureText("W", Font{9.0, false}).height;
  RECT outer;
  GetWindowRect(window.hwnd(), &outer);
  const Size client = window.ClientSize();
  const int frameWidth = (outer.right - outer.left) - client.width;
  const int frameHeight = (outer.bottom - outer.top) - client.height;
  RECT suggested{outer.left, outer.top, outer.left + 2 * client.width + frameWidth,
                 outer.top + 2 * client.height + frameHeight};
  SendMessageW(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  PumpMessages();

  EXPECT_EQ(window.Scale(), 2.0);
  // The placement stays in the window system's (physical) pixels, and round-trips.
  const Placement placed = window.GetPlacement();
  EXPECT_EQ(placed, (Placement{suggested.left, suggested.top, suggested.right - suggested.left,
                               suggested.bottom - suggested.top}));
  window.SetPlacement(placed);
  EXPECT_EQ(window.GetPlacement(), placed);
  const Events events = form.Take();
  const auto scaleChanged = std::find(events.begin(), events.end(), "ScaleChanged");
  ASSERT_NE(scaleChanged, events.end());
  EXPECT_NE(std::find(scaleChanged, events.end(), "Resize"), events.end()) << "Resize after ScaleChanged";
  EXPECT_EQ(window.ClientSize(), (Size{2 * client.width, 2 * client.height}));
  PictureControl& panel = window.control(kPanel);
  PictureControl& canvas = window.control(kCanvas);
  EXPECT_EQ(panel.Width(), 674);
  EXPECT_EQ(panel.Height(), 258);
  EXPECT_EQ(canvas.Left(), 224);
  EXPECT_EQ(canvas.Width(), 436);
  EXPECT_EQ(canvas.surface().Width(), 436);
  EXPECT_EQ(canvas.surface().Scale(), 2.0);
  EXPECT_EQ(window.control(kButton).Width(), 32);
  const int edge = window.picture(kPanel)->Border();
  EXPECT_GE(edge, 2);
  EXPECT_EQ(ClientOf(Picture(kPanel)), (Size{674 - 2 * edge, 258 - 2 * edge})) << "the surface is the client area";
  EXPECT_EQ(panel.surface().Width(), 674 - 2 * edge);
  const int scaledText = canvas.surface().MeasureText("W", Font{9.0, false}).height;
  EXPECT_GE(scaledText, 2 * textHeight - 2);
  EXPECT_LE(scaledText, 2 * textHeight + 2);

  GetWindowRect(window.hwnd(), &outer);
  RECT back{outer.left, outer.top, outer.left + client.width + frameWidth, outer.top + client.height + frameHeight};
  SendMessageW(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&back));
  PumpMessages();
  EXPECT_EQ(window.Scale(), 1.0);
  EXPECT_EQ(window.ClientSize(), client);
  EXPECT_EQ(panel.Width(), 337);
  EXPECT_EQ(canvas.Left(), 112);
  EXPECT_EQ(canvas.surface().MeasureText("W", Font{9.0, false}).height, textHeight);
}

// A change of the displays or of the work area reaches the form once, after the message that
// told it (the system moves windows for it first); other setting changes do not.
TEST_F(Win32FormWindowTest, AChangeOfTheMonitorsOrTheWorkAreaReachesTheFormAfterwards) {
  struct Case {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool reaches;
  };
  const Case cases[] = {
      {"display change", WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768), true},
      {"work area", WM_SETTINGCHANGE, SPI_SETWORKAREA, 0, true},
      {"another setting", WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER, 0, false},
  };
  Show();
  form.Take();
  for (const Case& c : cases) {
    SendMessageW(window.hwnd(), c.message, c.wParam, c.lParam);
    const Events sent = form.Take();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "MonitorsChanged"), 0) << c.name << ": not from inside the message";
    PumpMessages();
    const Events after = form.Take();
    EXPECT_EQ(std::count(after.begin(), after.end(), "MonitorsChanged"), c.reaches ? 1 : 0) << c.name;
  }
}

TEST_F(Win32FormWindowTest, TheFormSeesEveryKeyAndThePicturesNeverKeepTheFocus) {
  Show();
  EXPECT_EQ(GetFocus(), window.hwnd());
  SetFocus(Picture(kCanvas));
  EXPECT_EQ(GetFocus(), window.hwnd());

  SendMessageW(window.hwnd(), WM_KEYDOWN, VK_LEFT, 0);
  SendMessageW(Picture(kCanvas), WM_KEYDOWN, VK_RIGHT, 0);
  SendMessageW(window.hwnd(), WM_KEYUP, VK_LEFT, 0);
  BYTE keys[256] = {};
  // The high bit marks a key as down. Sent messages do not change the keyboard state, so the
  // modifiers have to be set by hand before the key message.
  keys[VK_SHIFT] = 0x80;
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  SendMessageW(window.hwnd(), WM_KEYDOWN, VK_SPACE, 0);
  keys[VK_SHIFT] = keys[VK_CONTROL] = 0;
  keys[VK_MENU] = 0x80;
  SetKeyboardState(keys);
  // With Alt held a key arrives as WM_SYSKEYDOWN, and bit 29 of lParam says that Alt is down.
  SendMessageW(window.hwnd(), WM_SYSKEYDOWN, 'X', 1 << 29);
  EXPECT_EQ(form.Take(), (Events{"KeyDown 37", "KeyDown 39", "KeyUp 37", "KeyDown 32 shift ctrl", "KeyDown 88 alt"}));
}

TEST_F(Win32FormWindowTest, OnlyTheReleasesOfKeysPressedInTheWindowReachTheForm) {
  Show();
  // The release of the Enter that chose the menu item which opened this window.
  SendMessageW(window.hwnd(), WM_KEYUP, VK_RETURN, 0);
  // Auto-repeat: presses, then one release.
  SendMessageW(window.hwnd(), WM_KEYDOWN, VK_RIGHT, 0);
  // Bit 30 says that the key was already down, as in auto-repeat; the form still gets a KeyDown
  // for it.
  SendMessageW(window.hwnd(), WM_KEYDOWN, VK_RIGHT, 1 << 30);
  SendMessageW(window.hwnd(), WM_KEYUP, VK_RIGHT, 0);
  SendMessageW(window.hwnd(), WM_KEYUP, VK_RIGHT, 0);
  // Pressed with Alt held, released after it.
  SendMessageW(window.hwnd(), WM_SYSKEYDOWN, 'X', 1 << 29);
  SendMessageW(window.hwnd(), WM_KEYUP, 'X', 0);
  // Of four releases two are reported: the Enter was never pressed here, and the second release of
  // the right arrow has no press left to match. KeyDown 88 has no "alt" although bit 29 was set,
  // because the modifiers follow the keyboard state, which is clear in this test.
  EXPECT_EQ(form.Take(), (Events{"KeyDown 39", "KeyDown 39", "KeyUp 39", "KeyDown 88", "KeyUp 88"}));
}

TEST_F(Win32FormWindowTest, TheReleaseGoesToTheControlThatTookThePress) {
  Show();
  const HWND canvas = Picture(kCanvas);
  // The "shift" in the event comes from MK_SHIFT in wParam; the keyboard state is not touched
  // here.
  SendMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, At(5, 6));
  EXPECT_EQ(GetCapture(), canvas);
  // While captured, the system sends the canvas the moves and the release wherever the pointer
  // is, in the canvas's coordinates.
  SendMessageW(canvas, WM_MOUSEMOVE, MK_LBUTTON, At(-30, 200));
  SendMessageW(canvas, WM_LBUTTONUP, 0, At(-30, 200));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(form.Take(), (Events{"MouseDown 2 1 shift 5,6", "MouseMove 2 1 -30,200", "MouseUp 2 1 -30,200"}));

  // With two buttons held the capture lasts until the last release.
  SendMessageW(canvas, WM_RBUTTONDOWN, MK_RBUTTON, At(1, 1));
  // wParam lists both buttons now held, but the event names the one just pressed: 4 for the middle
  // button, not 6 for the pair.
  SendMessageW(canvas, WM_MBUTTONDOWN, MK_RBUTTON | MK_MBUTTON, At(1, 1));
  SendMessageW(canvas, WM_MBUTTONUP, MK_RBUTTON, At(2, 2));
  EXPECT_EQ(GetCapture(), canvas);
  SendMessageW(canvas, WM_RBUTTONUP, 0, At(3, 3));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(form.Take(),
            (Events{"MouseDown 2 2 1,1", "MouseDown 2 4 1,1", "MouseUp 2 4 2,2", "MouseUp 2 2 3,3"}));
}

TEST_F(Win32FormWindowTest, TheLeftButtonsSecondPressIsTheDoubleClick) {
  Show();
  // Without CS_DBLCLKS the system would send no double-click messages at all. The messages sent
  // below bypass that condition, so the class style is checked by itself.
  EXPECT_NE(GetClassLongPtrW(Picture(kCanvas), GCL_STYLE) & CS_DBLCLKS, 0u);
  const HWND canvas = Picture(kCanvas);
  SendMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, At(4, 4));
  SendMessageW(canvas, WM_LBUTTONUP, 0, At(4, 4));
  SendMessageW(canvas, WM_LBUTTONDBLCLK, MK_LBUTTON, At(4, 4));
  SendMessageW(canvas, WM_LBUTTONUP, 0, At(4, 4));
  SendMessageW(canvas, WM_RBUTTONDBLCLK, MK_RBUTTON, At(7, 7));
  SendMessageW(canvas, WM_RBUTTONUP, 0, At(7, 7));
  // The second left press gives DoubleClick in place of MouseDown, yet its release is still
  // reported. The right button has no double click, so its second press is a plain MouseDown.
  EXPECT_EQ(form.Take(), (Events{"MouseDown 2 1 4,4", "MouseUp 2 1 4,4", "DoubleClick 2", "MouseUp 2 1 4,4",
                                 "MouseDown 2 2 7,7", "MouseUp 2 2 7,7"}));
}

TEST_F(Win32FormWindowTest, KeysAndButtonsKeepTheInputContract) {
  Show();
  // A release has one message whichever press came before it, so second matters only when down is
  // true.
  const auto button = [](int which, bool down, bool second) -> UINT {
    switch (which) {
      case kMouseLeft: return down ? (second ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
      case kMouseRight: return down ? (second ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : WM_RBUTTONUP;
      default: return down ? (second ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN) : WM_MBUTTONUP;
    }
  };
  const auto click = [&](int control, int which, bool second) {
    SendMessageW(Picture(control), button(which, true, second), 0, At(4, 4));
    SendMessageW(Picture(control), button(which, false, second), 0, At(4, 4));
  };
  // In order: key press, auto-repeat (bit 30, already down), key release (bits 31 and 30, as the
  // system sets them), click, the second click of a double click, and taking the events.
  test::InputRig rig{
      [&](int key) { SendMessageW(window.hwnd(), WM_KEYDOWN, static_cast<WPARAM>(key), 0); },
      [&](int key) { SendMessageW(window.hwnd(), WM_KEYDOWN, static_cast<WPARAM>(key), 1 << 30); },
      [&](int key) { SendMessageW(window.hwnd(), WM_KEYUP, static_cast<WPARAM>(key), LPARAM{1} << 31 | 1 << 30); },
      [&](int control, int which) { click(control, which, false); },
      [&](int control, int which) { click(control, which, true); },
      [&] {
        Events events = form.Take();
        // The clicks above all land on 4,4, so the position is dropped from the texts before the
        // contract compares them.
        std::transform(events.begin(), events.end(), events.begin(), test::WithoutPosition);
        return events;
      }};
  test::CheckInputContract(rig, kCanvas);
}

TEST_F(Win32FormWindowTest, ThePlacementIsTheRestoredWindowsInOuterPixelsInEveryState) {
  const Placement placed{40, 30, 346, 139};
  window.SetPlacement(placed);
  EXPECT_EQ(window.GetPlacement(), placed);
  RECT outer;
  GetWindowRect(window.hwnd(), &outer);
  EXPECT_EQ(outer.left, 40);
  EXPECT_EQ(outer.bottom - outer.top, 139);
  // Set while hidden, the state waits for the window to show.
  window.SetState(WindowState::Maximized);
  // State reports what was asked for, even while the window itself is not yet zoomed.
  EXPECT_EQ(window.State(), WindowState::Maximized);
  EXPECT_FALSE(IsZoomed(window.hwnd()));
  Show();
  EXPECT_TRUE(IsZoomed(window.hwnd()));
  EXPECT_EQ(window.GetPlacement(), placed);
  EXPECT_GT(window.ClientSize().width, 338);
  // A new restored placement while maximized waits for the restore.
  const Placement moved{60, 50, 400, 200};
  window.SetPlacement(moved);
  EXPECT_TRUE(IsZoomed(window.hwnd()));
  window.SetState(WindowState::Normal);
  EXPECT_EQ(window.State(), WindowState::Normal);
  EXPECT_EQ(window.GetPlacement(), moved);
  GetWindowRect(window.hwnd(), &outer);
  EXPECT_EQ(outer.left, 60);
  EXPECT_EQ(outer.right - outer.left, 400);
  window.SetState(WindowState::Minimized);
  EXPECT_EQ(window.State(), WindowState::Minimized);
  EXPECT_EQ(window.ClientSize(), (Size{0, 0}));
  EXPECT_EQ(window.GetPlacement(), moved);
  // Every size change reached the form.
  EXPECT_NE(std::find(form.events.begin(), form.events.end(), "Resize"), form.events.end());
}

TEST_F(Win32FormWindowTest, TopMostBusyCursorAndTimer) {
  // The fixture's window is already built, so the changed design goes to a second form and window.
  form.design.timerMilliseconds = 100;
  RecordingForm timed(form.design);
  Win32FormWindow timedWindow(timed, services);
  ASSERT_TRUE(timedWindow.LoadForm());
  timedWindow.SetTopMost();
  EXPECT_NE(ExStyleOf(timedWindow.hwnd()) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(timedWindow.topMostCalls(), 1);

  timedWindow.ShowAsPlaced();
  timedWindow.SetBusyCursor(true);
  EXPECT_TRUE(timedWindow.busy());
  // Predefined cursors are shared, so their handles can be compared. The cursor must change within
  // the call, without waiting for the pointer to move.
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
  // TRUE ends the handling of WM_SETCURSOR; otherwise the class cursor would replace the wait
  // cursor at the next move.
  EXPECT_EQ(SendMessageW(timedWindow.hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(timedWindow.hwnd()),
                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
            TRUE);
  timedWindow.SetBusyCursor(false);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));

  timed.Take();
  // The tick is sent by hand, so the test need not wait. No message loop runs between the two
  // calls of Take, so a real tick cannot add a second event.
  SendMessageW(timedWindow.hwnd(), WM_TIMER, Win32FormWindow::kTimerId, 0);
  EXPECT_EQ(timed.Take(), Events{"Timer"});
  // The timer runs: it can be killed (and then ticks no more).
  EXPECT_TRUE(KillTimer(timedWindow.hwnd(), Win32FormWindow::kTimerId));
}

TEST_F(Win32FormWindowTest, ClosingUnloadsOnceAndDestroysTheWindowWithItsControls) {
  Show();
  const HWND hwnd = window.hwnd();
  const HWND canvas = Picture(kCanvas);
  // Closes the window from inside its own key handler, so the window procedure must survive the
  // destruction of its window while it is still running.
  form.onKeyDown = [this](int) { window.Close(); };
  SendMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(form.Take(), (Events{"KeyDown 27", "Unload"}));
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_FALSE(IsWindow(canvas));
  EXPECT_EQ(window.hwnd(), nullptr);
  EXPECT_TRUE(window.unloaded());
  // The controls outlive their windows harmlessly.
  window.control(kCanvas).Repaint();
  window.control(kCanvas).Move(0, 0, 10, 10);
  // A second Close finds no window and must not send Unload again.
  window.Close();
  EXPECT_EQ(form.Take(), Events{});
}

TEST_F(Win32FormWindowTest, AfterEndProgramNoClosingStepRuns) {
  Show();
  services.EndProgram();
  EXPECT_TRUE(services.ended());
  EXPECT_FALSE(IsWindowVisible(window.hwnd()));
  // No WM_QUIT is left for a later message loop: the program's loop was not running.
  MSG message;
  EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
  // The window still goes, but in contrast to an ordinary close the form hears no Unload.
  SendMessageW(window.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window.hwnd()));
  EXPECT_EQ(form.Take(), Events{});
}

TEST_F(Win32FormWindowTest, PicturesPaintFromTheirSurfaceAndOnRequest) {
  // The last flag makes this control one that is painted on request instead of keeping its
  // drawing.
  form.design.controls.push_back(Control(5, kPanel, 20, 10, 40, 30, false, true, false));
  RecordingForm painted(form.design);
  Win32FormWindow paintedWindow(painted, services);
  ASSERT_TRUE(paintedWindow.LoadForm());
  paintedWindow.ShowAsPlaced();
  PumpMessages();
  PictureControl& onRequest = paintedWindow.control(5);
  const HWND hwnd = paintedWindow.picture(5)->hwnd();
  painted.onPaint = [&](int) {
    onRequest.surface().Clear(kCyan);
    onRequest.Repaint();
  };
  painted.Take();
  // Repaint shows the surface as it stands and never runs Paint, even for a control painted on
  // request: what was drawn since (a sprite) stays on the screen.
  onRequest.surface().Clear(kRed);
  // The handler would paint cyan, so red on the screen shows that Paint did not run. No messages
  // are pumped before the pixel is read, so Repaint has to reach the screen before it returns.
  onRequest.Repaint();
  EXPECT_EQ(painted.Take(), Events{});
  HDC dc = GetDC(hwnd);
  EXPECT_EQ(GetPixel(dc, 3, 3), RGB(255, 0, 0));
  ReleaseDC(hwnd, dc);
  // The window system's paint request runs Paint, and its own Repaint call does not paint again.
  InvalidateRect(hwnd, nullptr, FALSE);
  // UpdateWindow sends WM_PAINT directly, so the painting is done when it returns.
  UpdateWindow(hwnd);
  EXPECT_EQ(painted.Take(), Events{"Paint 5"});
  dc = GetDC(hwnd);
  EXPECT_EQ(GetPixel(dc, 3, 3), RGB(0, 255, 255));
  ReleaseDC(hwnd, dc);

  // A picture that keeps its drawing shows its surface, inside its client edge.
  PictureControl& panel = paintedWindow.control(kPanel);
  panel.surface().Clear(kBlack);
  panel.surface().SetPixel(0, 0, kRed);
  panel.Repaint();
  const HWND panelWindow = paintedWindow.picture(kPanel)->hwnd();
  dc = GetDC(panelWindow);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
  ReleaseDC(panelWindow, dc);
  EXPECT_EQ(painted.Take(), Events{});
}

TEST_F(Win32FormWindowTest, MovingKeepsWhatFitsOfTheDrawing) {
  PictureControl& panel = window.control(kPanel);
  panel.surface().SetPixel(10, 10, kRed);
  panel.surface().SetPixel(300, 100, kRed);
  // The edge takes 4 pixels each way, which leaves 200 x 50: the pixel at 10,10 fits and the one
  // at 300,100 is cut off. Growing to 400 x 150 afterwards brings that position back in black, not
  // with its old colour.
  panel.Move(0, 0, 204, 54);
  EXPECT_EQ(panel.Width(), 204);
  EXPECT_EQ(panel.surface().Width(), 200);
  EXPECT_EQ(panel.surface().Height(), 50);
  EXPECT_EQ(ClientOf(Picture(kPanel)), (Size{200, 50}));
  EXPECT_EQ(panel.surface().GetPixel(10, 10), kRed);
  panel.Move(2, 3, 404, 154);
  EXPECT_EQ(panel.Left(), 2);
  EXPECT_EQ(panel.Top(), 3);
  EXPECT_EQ(panel.surface().GetPixel(10, 10), kRed);
  EXPECT_EQ(panel.surface().GetPixel(300, 100), kBlack);
}

TEST_F(Win32FormWindowTest, TheToolTipTextReadsBackFromTheToolTipControl) {
  Show();
  Win32Picture& canvas = *window.picture(kCanvas);
  canvas.SetToolTip("2000/03: 1234分 (12回)");
  ASSERT_NE(canvas.toolTipWindow(), nullptr);
  EXPECT_EQ(ClassOf(canvas.toolTipWindow()), TOOLTIPS_CLASSW);
  auto tipText = [&] {
    wchar_t text[256] = {};
    TOOLINFOW tool{};
    // The size of the structure without its last field, which common controls before version 6
    // also accept; they reject the full size.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // A tool is looked up by hwnd and uId together, so both must match its registration: the
    // parent as hwnd and the picture's own handle as uId.
    tool.hwnd = GetParent(canvas.hwnd());
    tool.uId = reinterpret_cast<UINT_PTR>(canvas.hwnd());
    tool.lpszText = text;
    SendMessageW(canvas.toolTipWindow(), TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    return ToUtf8(text);
  };
  EXPECT_EQ(tipText(), "2000/03: 1234分 (12回)");
  EXPECT_EQ(canvas.toolTip(), "2000/03: 1234分 (12回)");
  canvas.SetToolTip("");
  EXPECT_EQ(tipText(), "");
}

}  // namespace
}  // namespace kovarine::platform
