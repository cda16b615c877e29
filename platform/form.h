// The forms of the program as the platform hosts them: a core form describes its window and
// controls (FormDesign) and receives the window's events (FormHandlers); the adapter builds the
// native window from the design, hands the form a FormHost, and turns native events into calls.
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

// The window of a form, as the core drives it.
class Window {
 public:
  virtual ~Window() = default;
  virtual void SetCaption(std::string_view caption) = 0;
  // Place and size of the restored (normal) window, whatever its present state. GetPlacement
  // answers what was set until the user moves or sizes the normal window; a window maximized or
  // minimized keeps the restored placement it had.
  virtual void SetPlacement(const Placement& placement) = 0;
  virtual Placement GetPlacement() const = 0;
  virtual void SetState(WindowState state) = 0;
  virtual WindowState State() const = 0;
  // The client area in display pixels, the unit of the controls' places, sizes and surfaces.
  virtual Size ClientSize() const = 0;
  // Display pixels per design pixel on the monitor the window is on (platform/scale.h): 1 at
  // 96 dots per inch, 2 at 192. It changes only before a ScaleChanged.
  virtual double Scale() const { return 1.0; }
  // Placement's coordinates per design pixel: 1 where they are device-independent (Qt), Scale()
  // where they are the display's pixels (Win32), so that a default size can be the design's.
  virtual double PlacementScale() const { return 1.0; }
  virtual void Hide() = 0;
  // Unloads the window: the main window's Unload handler runs and the program ends with it; a
  // dialog's modal run returns.
  virtual void Close() = 0;
  // Keeps the window above all windows that are not themselves kept on top (on Windows one
  // SetWindowPos with HWND_TOPMOST, SWP_NOMOVE and SWP_NOSIZE); the result is not looked at.
  virtual void SetTopMost() = 0;
  // The hourglass pointer over the window while busy, the default pointer otherwise.
  virtual void SetBusyCursor(bool busy) = 0;
};

// What the adapter gives a form: its window, its controls by id, the platform's services.
class FormHost {
 public:
  virtual ~FormHost() = default;
  virtual Window& window() = 0;
  virtual PictureControl& control(int id) = 0;
  virtual Services& services() = 0;
};

// The events of a form. Positions are display pixels within the control's inner area.
class FormHandlers {
 public:
  virtual ~FormHandlers() = default;
  virtual FormDesign Design() const = 0;
  // The window and its controls exist, hidden; the form sets itself up. The adapter shows the
  // window when Load returns true, and ends the form without showing it when it returns false.
  virtual bool Load(FormHost& host) = 0;
  virtual void Resize() {}
  // The window's scale has changed (it moved to a monitor of another density): the adapter has
  // scaled the window and the controls' design places and sizes and emptied the surfaces, at the
  // new scale; Resize follows. The form paints what Resize does not.
  virtual void ScaleChanged() {}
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
  virtual void DoubleClick(int control) { (void)control; }
  virtual void Timer() {}
  // The window system asks to paint a control that does not keep its drawing: draw its surface
  // now; the adapter shows the surface when this returns. Never called from Repaint.
  virtual void Paint(int control) { (void)control; }
  // The window is being unloaded (close box, or Window::Close); the form's closing step.
  virtual void Unload() {}
};

}  // namespace kovarine::platform
