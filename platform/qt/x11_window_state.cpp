#include "platform/qt/x11_window_state.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>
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

// Frame sides in screen pixels, as _NET_FRAME_EXTENTS lists them: left, right, top, bottom.
FrameExtents FromPixels(const std::uint32_t (&sides)[4]) {
  auto side = [](std::uint32_t pixels) { return static_cast<int>(pixels); };
  return FrameExtents{QMargins(side(sides[0]), side(sides[2]), side(sides[1]), side(sides[3]))};
}

std::optional<FrameExtents> Extents(xcb_connection_t* connection, QWidget& window) {
  const auto id = static_cast<xcb_window_t>(window.winId());
  const Reply extents = Property(connection, id, Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
  if (!extents || extents->format != 32 || xcb_get_property_value_length(extents.get()) != 16) return std::nullopt;
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
  const std::uint32_t sides[4] = {values[0], values[1], values[2], values[3]};
  return FromPixels(sides);
}

template <typename T>
using Owned = std::unique_ptr<T, decltype(&std::free)>;

// Where the window's client area stands on the root window, in screen pixels, as the X server
// has it (not as the window manager's configure events told Qt).
std::optional<QPoint> ClientOnRoot(xcb_connection_t* connection, xcb_window_t id) {
  const Owned<xcb_translate_coordinates_reply_t> origin(
      xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, Root(connection), 0, 0),
                                      nullptr),
      &std::free);
  if (!origin) return std::nullopt;
  return QPoint(origin->dst_x, origin->dst_y);
}

// The frame a reparenting window manager put around the window, measured from the window tree:
// the window's ancestor that is a child of the root is the frame, whatever the window manager
// lists. A frame with an alpha channel (a depth of 32) holds a translucent shadow beyond the
// frame a user sees (weston's, 32 pixels on every side): it places the window, but the size
// stays the client's (FrameExtents::translucent), as with a window manager that tells nothing.
// Zero margins for a window that is a child of the root itself (a window manager that does not
// reparent, as sway's Xwayland); empty when the tree cannot be read.
std::optional<FrameExtents> TreeExtents(xcb_connection_t* connection, QWidget& window) {
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = Root(connection);
  xcb_window_t frame = id;
  for (int depth = 0; depth < 16; ++depth) {
    const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr),
                                             &std::free);
    if (!tree) return std::nullopt;
    if (tree->parent == root || tree->parent == XCB_WINDOW_NONE) break;
    frame = tree->parent;
  }
  if (frame == id) return FrameExtents{.sides = QMargins(), .scaled = true, .translucent = false, .fromTree = true};
  const Owned<xcb_get_geometry_reply_t> outer(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr), &std::free);
  const Owned<xcb_get_geometry_reply_t> inner(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr),
                                              &std::free);
  const std::optional<QPoint> client = ClientOnRoot(connection, id);
  if (!outer || !inner || !client) return std::nullopt;
  // The frame's x and y are its border's outer corner; its width and height leave the border out.
  const int frameRight = outer->x + outer->width + 2 * outer->border_width;
  const int frameBottom = outer->y + outer->height + 2 * outer->border_width;
  auto side = [](int pixels) { return static_cast<std::uint32_t>(std::max(0, pixels)); };
  const std::uint32_t sides[4] = {side(client->x() - outer->x), side(frameRight - client->x() - inner->width),
                                  side(client->y() - outer->y), side(frameBottom - client->y() - inner->height)};
  constexpr int kTranslucentDepth = 32;
  FrameExtents extents = FromPixels(sides);
  extents.translucent = outer->depth == kTranslucentDepth;
  extents.fromTree = true;
  return extents;
}

}  // namespace

QMargins FrameExtents::Place(double ratio) const {
  if (!scaled || ratio <= 0) return sides;
  auto side = [ratio](int pixels) { return qRound(pixels / ratio); };
  return QMargins(side(sides.left()), side(sides.top()), side(sides.right()), side(sides.bottom()));
}

std::optional<FrameExtents> X11FrameExtents(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return std::nullopt;
  if (std::optional<FrameExtents> extents = Extents(connection, window)) return extents;
  if (FramesTold(connection)) return std::nullopt;
  if (WindowManagerRuns(connection)) return TreeExtents(connection, window);
  return FrameExtents{};
}

std::optional<ClientGeometry> X11ClientGeometry(const QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr || window.windowHandle() == nullptr) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const std::optional<QPoint> pixels = ClientOnRoot(connection, id);
  const Owned<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr),
                                             &std::free);
  if (!pixels || !size) return std::nullopt;
  // Qt's window coordinates on a screen: its origin as the screen's pixels have it, then the
  // screen's pixels divided by its device pixel ratio. The screen is the one the client's corner
  // lies on: just after a move across screens of different scales (QT_SCREEN_SCALE_FACTORS)
  // Qt may not yet have given the window its new screen.
  const QScreen* screen = window.windowHandle()->screen();
  for (const QScreen* candidate : QGuiApplication::screens()) {
    const QRect logical = candidate->geometry();
    const QRect pixelArea(logical.topLeft(), logical.size() * candidate->devicePixelRatio());
    if (pixelArea.contains(*pixels)) screen = candidate;
  }
  if (screen == nullptr) return std::nullopt;
  const QPoint origin = screen->geometry().topLeft();
  const double ratio = screen->devicePixelRatio();
  auto units = [ratio](int screenPixels) { return qRound(screenPixels / ratio); };
  return ClientGeometry{QRect(origin + QPoint(units(pixels->x() - origin.x()), units(pixels->y() - origin.y())),
                              QSize(units(size->width), units(size->height))),
                        ratio};
}

std::optional<FrameExtents> RequestFrameExtents(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return std::nullopt;
  // A window manager that does not tell frames may still put one around the window: it is
  // measured once the window is mapped (X11FrameExtents).
  if (!FramesTold(connection)) return WindowManagerRuns(connection) ? std::nullopt : std::optional(FrameExtents{});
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

std::optional<bool> SkipsTaskbar(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return std::nullopt;
  const Reply reply = Property(connection, static_cast<xcb_window_t>(window.winId()),
                               Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM);
  if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return std::nullopt;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const auto* end = atoms + xcb_get_property_value_length(reply.get()) / 4;
  return std::find(atoms, end, Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR")) != end;
}

bool NetWmStateChanged(const void* message) {
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  xcb_connection_t* connection = Connection();
  static const xcb_atom_t state =
      connection == nullptr ? static_cast<xcb_atom_t>(XCB_ATOM_NONE) : Atom(connection, "_NET_WM_STATE");
  return state != XCB_ATOM_NONE && reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == state;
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

namespace {

// Room a mapped window reserves along one edge of the root, in root pixels.
struct ReservedRoom {
  Qt::Edge edge;
  QRect rect;
};

// _NET_WM_STRUT_PARTIAL: left, right, top, bottom, then each one's start and end (inclusive);
// _NET_WM_STRUT: the same four along the whole edges.
std::vector<ReservedRoom> Reserved(xcb_connection_t* connection, xcb_window_t window, QSize root) {
  const Owned<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr), &std::free);
  if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return {};
  std::uint32_t values[12] = {};
  const Reply partial = Property(connection, window, Atom(connection, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL);
  if (partial && partial->format == 32 && xcb_get_property_value_length(partial.get()) == 48) {
    std::memcpy(values, xcb_get_property_value(partial.get()), sizeof values);
  } else {
    const Reply strut = Property(connection, window, Atom(connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL);
    if (!strut || strut->format != 32 || xcb_get_property_value_length(strut.get()) != 16) return {};
    std::memcpy(values, xcb_get_property_value(strut.get()), 4 * sizeof values[0]);
    const int ends[8] = {0, root.height() - 1, 0, root.height() - 1, 0, root.width() - 1, 0, root.width() - 1};
    for (int i = 0; i < 8; ++i) values[4 + i] = static_cast<std::uint32_t>(ends[i]);
  }
  static constexpr std::uint32_t kMostPixels = 1U << 16;
  auto value = [&values](int i) { return static_cast<int>(std::min(values[i], kMostPixels)); };
  auto span = [&value](int start) { return value(start + 1) - value(start) + 1; };
  const int width = root.width();
  const int height = root.height();
  std::vector<ReservedRoom> reserved;
  if (value(0) > 0) reserved.push_back(ReservedRoom{Qt::LeftEdge, QRect(0, value(4), value(0), span(4))});
  if (value(1) > 0) reserved.push_back(ReservedRoom{Qt::RightEdge, QRect(width - value(1), value(6), value(1), span(6))});
  if (value(2) > 0) reserved.push_back(ReservedRoom{Qt::TopEdge, QRect(value(8), 0, span(8), value(2))});
  if (value(3) > 0) reserved.push_back(ReservedRoom{Qt::BottomEdge, QRect(value(10), height - value(3), span(10), value(3))});
  return reserved;
}

std::vector<xcb_window_t> Children(xcb_connection_t* connection, xcb_window_t window) {
  const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr),
                                           &std::free);
  if (!tree) return {};
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  return std::vector<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get()));
}

// The area less the room, taken from the edge the room is along.
void LeaveOut(QRect& area, const ReservedRoom& room) {
  if (!room.rect.intersects(area)) return;
  switch (room.edge) {
    case Qt::LeftEdge: area.setLeft(std::max(area.left(), room.rect.right() + 1)); break;
    case Qt::RightEdge: area.setRight(std::min(area.right(), room.rect.left() - 1)); break;
    case Qt::TopEdge: area.setTop(std::max(area.top(), room.rect.bottom() + 1)); break;
    case Qt::BottomEdge: area.setBottom(std::min(area.bottom(), room.rect.top() - 1)); break;
  }
}

}  // namespace

std::optional<QRect> X11ReservedWorkArea(const QScreen& screen) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr || !WindowManagerRuns(connection)) return std::nullopt;
  const xcb_window_t root = Root(connection);
  const Reply workArea = Property(connection, root, Atom(connection, "_NET_WORKAREA"), XCB_ATOM_CARDINAL);
  if (workArea && xcb_get_property_value_length(workArea.get()) >= 16) return std::nullopt;
  const Owned<xcb_get_geometry_reply_t> rootSize(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, root), nullptr), &std::free);
  if (!rootSize) return std::nullopt;
  const QSize rootPixels(rootSize->width, rootSize->height);
  // The screen in root pixels: its origin as Qt has it, its size times its device pixel ratio.
  const QRect logical = screen.geometry();
  const double ratio = screen.devicePixelRatio();
  const QRect pixels(logical.topLeft(), QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
  QRect area = pixels;
  for (const xcb_window_t top : Children(connection, root)) {
    std::vector<xcb_window_t> windows = Children(connection, top);
    windows.push_back(top);
    for (const xcb_window_t window : windows) {
      for (const ReservedRoom& room : Reserved(connection, window, rootPixels)) LeaveOut(area, room);
    }
  }
  if (area == pixels || area.isEmpty()) return std::nullopt;
  const QPoint origin = logical.topLeft();
  auto units = [ratio](int screenPixels) { return qRound(screenPixels / ratio); };
  return QRect(origin + QPoint(units(area.left() - origin.x()), units(area.top() - origin.y())),
               QSize(units(area.width()), units(area.height())));
}

}  // namespace kovarine::platform
