/*
 * Reads and changes window manager properties over the X connection Qt already holds. The public
 * functions fetch that connection first and give up when Qt is not on xcb. Reads are round trips
 * that wait for the server's reply; changes and client messages are only queued, so a flush
 * follows them. Frame sizes come from a property the window manager sets, while the task-bar state
 * is either written directly, before mapping, or requested through the root window afterwards.
 */
#include "platform/qt/x11_window_state.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

namespace kovarine::platform {
namespace {

// The 0 lets the server create an atom it does not know yet, so XCB_ATOM_NONE comes back only when
// the request itself fails.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                                                        &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

using Reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// The length limit counts four-byte units, so up to 1024 atoms or cardinals arrive. A property
// that is missing, or has another type than asked for, still gives a reply, but with no value
// bytes; callers therefore check format and length as well as the pointer, which is null on an
// error.
Reply Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, type, 0, 1024);
  return Reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
}

// The connection belongs to Qt: callers use it but must not disconnect it.
xcb_connection_t* Connection() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 == nullptr ? nullptr : x11->connection();
}

}  // namespace

namespace {

// Takes the first screen of the setup data, whichever screen the display string names.
xcb_window_t Root(xcb_connection_t* connection) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  return screen == nullptr ? static_cast<xcb_window_t>(XCB_WINDOW_NONE) : screen->root;
}

bool WindowManagerRuns(xcb_connection_t* connection) {
  const Reply check =
      Property(connection, Root(connection), Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
  // An absent property has format 0; a present one holds at least one window id of four bytes.
  return check && check->format == 32 && xcb_get_property_value_length(check.get()) >= 4;
}

// Whether the window manager says in _NET_SUPPORTED that it sets _NET_FRAME_EXTENTS. sway's
// Xwayland announces a window manager but never sets the extents.
bool WindowManagerTellsFrames(xcb_connection_t* connection) {
  const Reply supported =
      Property(connection, Root(connection), Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  if (!supported || supported->format != 32 || supported->type != XCB_ATOM_ATOM) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
  // The value length is in bytes, four to an atom.
  const auto* end = atoms + xcb_get_property_value_length(supported.get()) / 4;
  return std::find(atoms, end, Atom(connection, "_NET_FRAME_EXTENTS")) != end;
}

// A window manager that tells frames; without one (none at all, twm, sway's Xwayland) a window
// is placed as with no window manager, its client where the frame would be.
bool FramesTold(xcb_connection_t* connection) {
  return WindowManagerRuns(connection) && WindowManagerTellsFrames(connection);
}

// The program's own scale factor, which Qt multiplies into every window's device pixel ratio.
double ProgramScaleFactor() {
  // An unset, unreadable, zero or negative factor counts as 1, which leaves `place` and `size`
  // equal.
  bool ok = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok && factor > 0 ? factor : 1.0;
}

std::optional<FrameExtents> Extents(xcb_connection_t* connection, QWidget& window) {
  const auto id = static_cast<xcb_window_t>(window.winId());
  const Reply extents = Property(connection, id, Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
  // Exactly four cardinals of four bytes each; anything else counts as not set yet.
  if (!extents || extents->format != 32 || xcb_get_property_value_length(extents.get()) != 16) return std::nullopt;
  const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
  // The property lists left, right, top, bottom, whereas QMargins takes left, top, right, bottom.
  // With sides 4, 4, 24, 4, a pixel ratio of 2 and a program factor of 2, `place` is (2, 12, 2, 2)
  // and `size`, divided by 2 / 2 = 1, is (4, 24, 4, 4).
  auto margins = [sides](double ratio) {
    auto side = [ratio](std::uint32_t pixels) { return qRound(static_cast<double>(pixels) / ratio); };
    return QMargins(side(sides[0]), side(sides[2]), side(sides[1]), side(sides[3]));
  };
  const double ratio = window.devicePixelRatioF();
  return FrameExtents{margins(ratio), margins(ratio / ProgramScaleFactor())};
}

}  // namespace

std::optional<FrameExtents> X11FrameExtents(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return std::nullopt;
  // Extents that are set win even when the window manager does not list them as supported; only
  // their absence needs the second question.
  if (std::optional<FrameExtents> extents = Extents(connection, window)) return extents;
  if (FramesTold(connection)) return std::nullopt;
  return FrameExtents{};
}

std::optional<FrameExtents> RequestFrameExtents(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return std::nullopt;
  // Asked before anything is sent, so that no time is spent waiting for an answer that would not
  // come.
  if (!FramesTold(connection)) return FrameExtents{};
  if (std::optional<FrameExtents> extents = Extents(connection, window)) return extents;
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = static_cast<xcb_window_t>(window.winId());
  request.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(connection, 0, Root(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
  // The wait blocks the calling thread without running the event loop. Each pass asks the server
  // for the property afresh, so no event has to be processed to see the answer.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::optional<FrameExtents> extents = Extents(connection, window)) return extents;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return std::nullopt;
}

void SetSkipTaskbar(QWidget& window, bool skip) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t skipAtom = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == static_cast<xcb_atom_t>(XCB_ATOM_NONE) || skipAtom == static_cast<xcb_atom_t>(XCB_ATOM_NONE)) return;

  // The write below replaces the whole property, so the atoms already there are read first and
  // carried over.
  std::vector<xcb_atom_t> atoms;
  const Reply reply = Property(connection, id, state, XCB_ATOM_ATOM);
  if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    atoms.assign(values, values + xcb_get_property_value_length(reply.get()) / 4);
  }
  const bool present = std::find(atoms.begin(), atoms.end(), skipAtom) != atoms.end();
  // Already as wanted: nothing is written, and no duplicate atom is added.
  if (present == skip) return;
  if (skip) {
    atoms.push_back(skipAtom);
  } else {
    atoms.erase(std::remove(atoms.begin(), atoms.end(), skipAtom), atoms.end());
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(atoms.size()), atoms.data());
  // No reply is awaited after the write, so without the flush it could stay in the client's
  // buffer.
  xcb_flush(connection);
}

void RequestSkipTaskbar(QWidget& window, bool skip) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr || !WindowManagerRuns(connection)) return;
  // Zeroed, so the second property slot, data32[2], stays 0: only one state changes.
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = static_cast<xcb_window_t>(window.winId());
  request.type = Atom(connection, "_NET_WM_STATE");
  request.data.data32[0] = skip ? 1 : 0;  // _NET_WM_STATE_ADD, _NET_WM_STATE_REMOVE
  request.data.data32[1] = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  request.data.data32[3] = 1;  // from a normal application
  // The event goes to the root window, where the window manager listens with these masks; the
  // `window` field tells it which window is meant.
  xcb_send_event(connection, 0, Root(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
}

}  // namespace kovarine::platform
