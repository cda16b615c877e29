// What the X11 window manager is told directly about a window, beyond what Qt's window flags say,
// and the room its dock windows keep on the desktop.
#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

class QScreen;
class QWidget;

namespace kovarine::platform {

// Adds _NET_WM_STATE_SKIP_TASKBAR to the window's _NET_WM_STATE (skip true), so that the window
// manager shows no task-bar button for it, or takes it out (skip false). Call it while the
// top-level window is created but not yet mapped (from its showEvent): Qt keeps atoms it does not
// set itself when it maps the window. Does nothing on platforms other than xcb.
void SetSkipTaskbar(QWidget& window, bool skip);

// The same for a window the window manager manages (mapped, or iconified): asks it with a
// _NET_WM_STATE client message, as it owns the property then. Does nothing on platforms other
// than xcb, nor without a window manager.
void RequestSkipTaskbar(QWidget& window, bool skip);

// Whether the window manager keeps the window's _NET_WM_STATE_SKIP_TASKBAR as it should be:
// present unless the window is minimized. xfwm4 sets it itself on managing a tool window (which
// Qt makes transient for its leader window), a minimized one too, which then has no task-bar
// button and cannot be reached; it takes a request to take it out. Empty when the state cannot
// be read, and on platforms other than xcb.
std::optional<bool> SkipsTaskbar(QWidget& window);

// Whether an event QWidget::nativeEvent gives (of type "xcb_generic_event_t") says that a
// window's _NET_WM_STATE changed.
bool NetWmStateChanged(const void* message);

// The window manager's frame around a window. The window manager draws it in the screen's
// pixels and knows nothing of Qt's scale factors (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS): at a
// device pixel ratio of 2 openbox's 20-pixel caption is 10 window units high. Sizes count the
// frame in those pixels (Size), as the program's own scale would draw it, so that the client of a
// saved outer size is the same at every factor and on every screen; a window sized with the 10
// units would give its client the 10 units the caption does not take. The client's offset from
// the frame's outer corner (Place) is in the window coordinates of the screen the window is on.
struct FrameExtents {
  // The sides in screen pixels; in Qt's window coordinates when not `scaled` (a frame Qt itself
  // reports, as on Wayland).
  QMargins sides;
  bool scaled = true;
  // The frame has an alpha channel (weston's translucent shadow): it places the window, but
  // sizes leave it out.
  bool translucent = false;
  // Measured from the window tree (X11FrameExtents), not told by the window manager. The
  // window manager may frame the window after it was first exposed (weston's Xwayland does now
  // and then): such a frame is measured again whenever the window moves.
  bool fromTree = false;

  // The client's offset from the frame's outer corner in the window coordinates of a screen of
  // that device pixel ratio, each side rounded as Qt rounds.
  QMargins Place(double ratio) const;
  // The frame as sizes count it.
  QMargins Size() const { return translucent ? QMargins() : sides; }
};

// The frame the window manager will put around the window: asked for with
// _NET_REQUEST_FRAME_EXTENTS before the window is mapped, and waited for up to half a second (the
// window manager sets _NET_FRAME_EXTENTS). Zero margins, at once, when no window manager runs or
// one runs that sets no _NET_SUPPORTING_WM_CHECK (twm); empty when the window manager does not
// answer in time, when it does not list _NET_FRAME_EXTENTS in _NET_SUPPORTED (i3, weston's and
// sway's Xwayland: X11FrameExtents measures the frame once the window is mapped), and on
// platforms other than xcb. Creates the native window.
std::optional<FrameExtents> RequestFrameExtents(QWidget& window);

// The frame as _NET_FRAME_EXTENTS says now; empty when the window manager has not set it (or on
// platforms other than xcb). Where the window manager does not list the property, the frame it
// really put around the mapped window, measured from the window tree (zero margins when it does
// not reparent); zero margins where RequestFrameExtents gives them at once.
std::optional<FrameExtents> X11FrameExtents(QWidget& window);

// The client area in Qt's window coordinates as the X server has it now, and the device pixel
// ratio of the screen they are counted on. Qt's own idea of its place (QWindow::position) comes
// from the window manager's configure events, which icewm sends 19 pixels off the real place; the
// server's answer may also run ahead of the events Qt has handled (a window being maximized, or
// moved onto a screen of another scale, which Qt has not yet given the window: the coordinates
// are those of the screen the client's corner is on). Empty on platforms other than xcb and for
// a window not yet created.
struct ClientGeometry {
  QRect rect;
  double ratio = 1.0;
};
std::optional<ClientGeometry> X11ClientGeometry(const QWidget& window);

// The screen's work area less the room dock windows reserve with _NET_WM_STRUT_PARTIAL (or
// _NET_WM_STRUT), in Qt's window coordinates, where the window manager publishes no
// _NET_WORKAREA of its own (i3, whose i3bar reserves its rows so): Qt's available geometry is then
// the whole screen. Empty where the window manager publishes one, where no mapped window
// reserves room on the screen, without a window manager, and on platforms other than xcb. Dock
// windows are looked for among the root's children and their children (a reparenting window
// manager frames them); the answer is read anew at each call.
std::optional<QRect> X11ReservedWorkArea(const QScreen& screen);

}  // namespace kovarine::platform
