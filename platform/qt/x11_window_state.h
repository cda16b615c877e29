// What the X11 window manager is told directly about a window, beyond what Qt's window flags say.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace kovarine::platform {

// Adds _NET_WM_STATE_SKIP_TASKBAR to the window's _NET_WM_STATE, so that the window manager shows
// no task-bar button for it. Call it while the top-level window is created but not yet mapped
// (from its showEvent): Qt keeps atoms it does not set itself when it maps the window. Does
// nothing on platforms other than xcb.
void SetSkipTaskbar(QWidget& window);

// The frame the window manager will put around the window, in Qt's window coordinates, each side
// rounded as Qt rounds: asked for with _NET_REQUEST_FRAME_EXTENTS before the window is mapped, and
// waited for up to half a second (the window manager sets _NET_FRAME_EXTENTS). Zero margins when
// no window manager runs; empty when the window manager does not answer in time, and on platforms
// other than xcb. Creates the native window.
std::optional<QMargins> RequestFrameExtents(QWidget& window);

// The frame as _NET_FRAME_EXTENTS says now; empty when the window manager has not set it (or on
// platforms other than xcb), zero margins when no window manager runs.
std::optional<QMargins> X11FrameExtents(QWidget& window);

}  // namespace kovarine::platform
