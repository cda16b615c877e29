// The forms of the program as the platform hosts them: a core form describes its window and
// controls (FormDesign) and receives the window's events (FormHandlers); the adapter builds the
// native window from the design, hands the form a FormHost, and turns native events into calls.
//
// Threading: every call here is for the UI thread only, and every handler runs on it, from the
// event loop (nested loops included: ShowMessage, ShowPopupMenu, RunModal run other handlers,
// a dialog's Timer and Paint among them) or from inside the calls that say so.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/picture_control.h"

namespace kovarine::platform {

class Services;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// Outer place and size of a window, frame and caption included, in the platform's window
// coordinates (Qt's device-independent pixels: at a scale factor of 2 one unit is two screen
// pixels; Win32, per-monitor DPI aware, screen pixels), which the settings keep as they are at
// any scale. The frame is the one the window system really puts around the window, once it has
// framed it: a placement read back unchanged is the one set.
struct Placement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

enum class FrameKind {
  Sizable,     // sizable frame with a caption bar
  ToolWindow,  // fixed size, small tool-window caption
  Dialog,      // fixed-size dialog frame
};

// The widths of a frame's four sides.
struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Margins&, const Margins&) = default;
};

// The frame of a Windows window of that kind at 96 dpi, design pixels: what the designs' outer
// sizes assume, and what an adapter counts with until the window system has framed a window
// (Window::FramedSize). The core never counts with it.
constexpr Margins DesignFrame(FrameKind kind) {
  switch (kind) {
    case FrameKind::Sizable: return {4, 23, 4, 4};  // 4-pixel borders, a 19-pixel caption
    case FrameKind::Dialog: return {3, 22, 3, 3};
    case FrameKind::ToolWindow: return {3, 18, 3, 3};
  }
  return {};
}

struct ControlDesign {
  int id = 0;
  int parent = -1;           // id of the control it lies in; -1: the window's client area
  int left = 0, top = 0;     // design pixels within the parent's inner area
  int width = 0, height = 0; // outer design pixels; the adapter scales them (platform/scale.h)
  bool border = false;       // the standard single 3-D border of the window system
  bool visible = true;       // false: never shown (a hidden picture, e.g. a frame strip)
  bool keepsDrawing = true;  // false: the window system's paint requests run FormHandlers::Paint
};

struct FormDesign {
  std::string caption;
  int clientWidth = 0;   // design pixels (96 dots per inch); the adapter scales them
  int clientHeight = 0;
  FrameKind frame = FrameKind::Sizable;
  bool systemMenu = true;
  bool minimizeBox = false;
  bool maximizeBox = false;
  bool closeBox = true;
  bool showInTaskbar = false;
  bool centredOnOwner = false;  // dialogs open centred on the main window
  int timerMilliseconds = 0;    // > 0: a timer ticks (FormHandlers::Timer) while the form is open
  std::vector<ControlDesign> controls;
};

// The window of a form, as the core drives it. Each call acts before it returns unless it says
// otherwise. A handler "follows" a call when it runs either from inside the call (Win32's
// WM_SIZE) or later from the event loop (Qt settles geometry on a zero timer): the caller never
// counts on either, and reads sizes in that handler.
class Window {
 public:
  virtual ~Window() = default;
  // No handler follows.
  virtual void SetCaption(std::string_view caption) = 0;
  // Place and size of the restored (normal) window, whatever its present state; a negative width
  // or height is 0. A hidden or normal window takes it now, and when its client size changes
  // Resize follows; a maximized or minimized window keeps it for its restore, and nothing follows.
  virtual void SetPlacement(const Placement& placement) = 0;
  // What was set, until the user moves or sizes the normal window; then where the user left it
  // (a maximized or minimized window keeps the restored placement it had). Where the window
  // system never tells a window where it is (Wayland), always what was set.
  virtual Placement GetPlacement() const = 0;
  // A hidden window keeps the state for ShowAsPlaced; a shown one changes state, and Resize
  // follows (the client is 0 x 0 while minimized). The window manager may refuse or delay it.
  virtual void SetState(WindowState state) = 0;
  // The window's state as it stands; while hidden, the state last set.
  virtual WindowState State() const = 0;
  // The client area in display pixels, the unit of the controls' places, sizes and surfaces;
  // 0 x 0 while minimized. After SetPlacement or SetState it may read the old size until the
  // Resize that follows.
  virtual Size ClientSize() const = 0;
  // Display pixels per design pixel on the monitor the window is on (platform/scale.h): 1 at
  // 96 dots per inch, 2 at 192. It changes only before a ScaleChanged.
  virtual double Scale() const { return 1.0; }
  // Placement's coordinates per design pixel: 1 where they are device-independent (Qt), Scale()
  // where they are the display's pixels (Win32).
  virtual double PlacementScale() const { return 1.0; }
  // The outer size, in Placement's coordinates, of this window in its normal state around a
  // client area of `client` design pixels: the frame the window system puts around it as the
  // adapter knows it now (Win32: the frame of the window's styles at its density; Qt: the real
  // extents once the window manager has framed the window, the design frame before). A placement
  // of that size gives the client that size, as long as the frame stays. No handler follows.
  virtual Size FramedSize(Size client) const = 0;
  // No handler follows; the window stays loaded (its Timer goes on) until Close.
  virtual void Hide() = 0;
  // Unloads the window: the form's Unload runs from inside Close, once (a handler may call Close;
  // fomMain closes from KeyDown), and not at all after Services::EndProgram. Then the main
  // window's program ends when control returns to its event loop, and a dialog's modal run
  // returns. No handler of the form runs after Close returns; a second Close runs none. The
  // adapters keep these rules through FormLife and ProgramLife (platform/form_life.h).
  virtual void Close() = 0;
  // Keeps the window above all windows that are not themselves kept on top (on Windows one
  // SetWindowPos with HWND_TOPMOST, SWP_NOMOVE and SWP_NOSIZE); no handler follows, and the
  // result is not looked at (a Wayland compositor ignores it).
  virtual void SetTopMost() = 0;
  // The hourglass pointer over the window while busy, the default pointer otherwise; at once.
  virtual void SetBusyCursor(bool busy) = 0;
};

// What the adapter gives a form: its window, its controls by id, the platform's services. The
// host and what it returns live from Load until the form's Unload has returned (a dialog: until
// RunModal returns); a control's surface lives only until that control's next Move.
class FormHost {
 public:
  virtual ~FormHost() = default;
  virtual Window& window() = 0;
  // A control of the design; an id the design lacks throws std::out_of_range.
  virtual PictureControl& control(int id) = 0;
  virtual Services& services() = 0;
};

// The events of a form. Positions are display pixels within the control's inner area.
class FormHandlers {
 public:
  virtual ~FormHandlers() = default;
  virtual FormDesign Design() const = 0;
  // The window and its controls exist, hidden; the form sets itself up. The adapter shows the
  // window when Load returns true, and ends the form without showing it (no Unload) when it
  // returns false. Showing may wait up to 500 ms for an X window manager's frame.
  virtual bool Load(FormHost& host) = 0;
  // The client size or the window's state changed: after SetPlacement or SetState (from inside
  // it or later), when the user sizes, minimizes, maximizes or restores, when shown. It may come
  // with an unchanged size and, on Win32, from inside Load.
  virtual void Resize() {}
  // The window's scale has changed (it moved to a monitor of another density): the adapter has
  // scaled the window and the controls' design places and sizes and emptied the surfaces, at the
  // new scale; Resize follows. The form paints what Resize does not.
  virtual void ScaleChanged() {}
  // The desktop's monitors or their work areas changed (one plugged in, taken away or moved, a
  // panel or a dock that reserves room): Services::Monitors gives them as they are now. It comes
  // after the window system has moved the window for it, if it did, once the change has settled;
  // it may come with nothing changed for this window, and more than once for one change.
  virtual void MonitorsChanged() {}
  // Keys (virtual-key codes, platform/keys.h) of the window that has the keyboard, for its
  // controls too. KeyDown comes for each press and each auto-repeat; KeyUp only for the real
  // release of a key whose press reached this window since that key's last KeyUp: a key pressed
  // on another window (a popup menu whose command opened this dialog) and let go on this one
  // gives no KeyUp here. The adapters keep this rule through KeyInput (platform/form_input.h).
  virtual void KeyDown(int key, Modifiers modifiers) { (void)key, (void)modifiers; }
  virtual void KeyUp(int key, Modifiers modifiers) { (void)key, (void)modifiers; }
  // The release goes to the control that took the press, wherever the pointer is by then.
  virtual void MouseDown(int control, int button, Modifiers modifiers, int x, int y) {
    (void)control, (void)button, (void)modifiers, (void)x, (void)y;
  }
  virtual void MouseUp(int control, int button, Modifiers modifiers, int x, int y) {
    (void)control, (void)button, (void)modifiers, (void)x, (void)y;
  }
  virtual void MouseMove(int control, int buttons, Modifiers modifiers, int x, int y) {
    (void)control, (void)buttons, (void)modifiers, (void)x, (void)y;
  }
  // The second press of the left button within the system's double-click time, instead of its
  // MouseDown; its release comes as a MouseUp. A quick second press of any other button is a
  // MouseDown (SecondPress, platform/form_input.h).
  virtual void DoubleClick(int control) { (void)control; }
  // Every FormDesign::timerMilliseconds from the event loop, from the end of a Load that returned
  // true until Unload (Hide does not stop it).
  virtual void Timer() {}
  // The window system asks to paint a control that does not keep its drawing: draw its surface
  // now; the adapter shows the surface when this returns. Never called from Repaint.
  virtual void Paint(int control) { (void)control; }
  // The window is being unloaded (close box, or from inside Window::Close); the form's closing
  // step, once, and never after Services::EndProgram. The controls still exist.
  virtual void Unload() {}
};

}  // namespace kovarine::platform
