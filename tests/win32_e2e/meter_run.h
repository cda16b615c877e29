// One run of the meter inside the test process, started as Kovarine.exe starts it (MeterStart),
// with a fixed present date, and the window messages that drive it: keys and clicks sent to the
// real windows, the popup menu answered through its own keyboard loop, message boxes answered
// with OK.
#pragma once

// The core's headers come before <windows.h>, whose macros (near, far) are plain names there.
#include "app/fom_main.h"
#include "platform/clock.h"
#include "platform/random_source.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meter/win32/meter_start.h"
#include "platform/win32/windows_api.h"

namespace kovarine::test {

// A command of a popup menu as it was shown.
struct ShownMenuItem {
  std::string caption;
  bool checked = false;
  bool enabled = true;
};

class MeterRun {
 public:
  // clock: the present while the window is open; without it the present stays at `now`.
  MeterRun(std::string argumentText, Date now, platform::Clock* clock = nullptr);
  ~MeterRun();
  MeterRun(const MeterRun&) = delete;
  MeterRun& operator=(const MeterRun&) = delete;

  // Form_Load and, when it succeeds, the window shown as placed and painted.
  bool Start();

  fomMain& form() { return meter_->form(); }
  platform::Win32Services& services() { return meter_->services(); }
  platform::Win32FormWindow& window() { return meter_->window(); }
  platform::Win32Picture& picture(int id) { return *window().picture(id); }
  // The main window, null once it is destroyed.
  HWND hwnd() const { return meter_->window().hwnd(); }
  HWND control(int id) const { return meter_->window().picture(id)->hwnd(); }
  const GraphState& graph() const { return meter_->form().state().graph; }

  // A key pressed and released on the form's window (WM_KEYDOWN, WM_KEYUP).
  void Key(WPARAM key);
  // A click of the left (1) or right (2) button on a control, at a point of its client area
  // (its centre by default).
  void Click(int id, int button, std::optional<POINT> at = std::nullopt);
  // Press, release, the second press as WM_LBUTTONDBLCLK, release: a double-click.
  void DoubleClick(int id, std::optional<POINT> at = std::nullopt);
  // The pointer moved over picGraf to a point of its client area, no button held.
  void Hover(POINT at);
  // The text of picGraf's tool-tip control (TTM_GETTEXTW).
  std::string ToolTipText() const;
  // The pixel of picGraf's client area at canvas position (x, y).
  POINT GrafPoint(double x, double y) const;
  // Resizes the window so that its client area is width × height pixels.
  void SetClientSize(int width, int height);

  // The next popup menu chooses the item with this caption (through its submenus) with the
  // menu's own keys; with nothing, it is dismissed with Esc.
  void ChooseNextMenuItem(std::optional<std::string> caption);
  // A right-button click on the middle of picGraf, whose release opens the popup menu.
  void RightClickCanvas() { Click(fomMain::kPicGraf, 2); }
  // The commands of the menu last shown, submenus' included, in order.
  std::vector<ShownMenuItem> lastMenu;
  int menusShown = 0;
  // Messages shown so far (each answered with OK).
  std::vector<std::string> messages;

 private:
  void OnPopupMenu(HMENU menu, HWND owner);

  platform::DefaultRandomSource random_{7};
  std::unique_ptr<MeterStart> meter_;
  bool choicePending_ = false;
  std::optional<std::string> choice_;
};

// Handles whatever has been posted to this thread.
void Pump();
// WM_KEYDOWN and WM_KEYUP posted to a window, for a modal loop or a menu's loop to take.
void PostKey(HWND hwnd, WPARAM key);
// The caption of a window.
std::string TextOf(HWND hwnd);
// The size of a window's client area and of its outer rectangle.
SIZE ClientSizeOf(HWND hwnd);
SIZE OuterSizeOf(HWND hwnd);

}  // namespace kovarine::test
