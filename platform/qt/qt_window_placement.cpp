// QtFormWindow's placement: the restored window's outer frame as the core sets and reads it, kept
// exact across the window manager's framing, maximizing and minimizing, in Qt's window
// coordinates.
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/qt/qt_form_window.h"
#include "platform/qt/window_system_choice.h"
#include "platform/qt/x11_window_state.h"

namespace kovarine::platform {
namespace {

// A window manager that puts a restored window elsewhere is answered this many times.
constexpr int kRestoreRequests = 3;

}  // namespace

QMargins QtFormWindow::FrameMargins() const {
  if (frame_) return frame_->Size();
  // Until the real frame is known.
  const Margins frame = DesignFrame(design_.frame);
  return QMargins(frame.left, frame.top, frame.right, frame.bottom);
}

void QtFormWindow::LearnFrame() {
  if (frame_) return;
  frame_ = RequestFrameExtents(*this);
  if (!frame_) return;
  if (design_.centredOnOwner && owner_ != nullptr) {
    CentreOnOwner();
  } else if (state_ == WindowState::Normal || !isVisible()) {
    ApplyRestoredPlacement();
  }
}

void QtFormWindow::NoteFrame() {
  // A maximized window may have a frame of its own (openbox drops the borders): only a normal
  // window's frame is the one its placement is measured with.
  if (windowHandle() == nullptr || windowState() != Qt::WindowNoState) return;
  const bool learnt = !frame_;
  if (!frame_ && QGuiApplication::platformName() == QStringLiteral("xcb")) {
    frame_ = X11FrameExtents(*this);
    if (!frame_) return;  // not framed yet
  } else if (!frame_) {
    frame_ = FrameExtents{
        .sides = windowHandle()->frameMargins(), .scaled = false, .translucent = false, .fromTree = false};
  }
  exposed_ = true;
  if (!landed_) {
    if (const std::optional<Placement> now = Measured()) landed_ = QPoint(now->left, now->top);
  }
  if (!learnt) return;
  if (design_.centredOnOwner && owner_ != nullptr) {
    CentreOnOwner();
  } else if (state_ == WindowState::Normal) {
    ApplyRestoredPlacement();
  }
}

bool QtFormWindow::Reframe() {
  if (!frame_ || !frame_->fromTree || windowState() != Qt::WindowNoState) return false;
  const std::optional<FrameExtents> frame = X11FrameExtents(*this);
  if (!frame || frame->sides == frame_->sides) return false;
  frame_ = frame;
  if (const std::optional<Placement> now = Measured()) landed_ = QPoint(now->left, now->top);
  // The window was placed and sized without this frame: again with it.
  ApplyRestoredPlacement();
  return true;
}

void QtFormWindow::SetPlacement(const Placement& placement) {
  restored_ = placement;
  settleDue_ = false;
  if (state_ == WindowState::Normal || !isVisible()) ApplyRestoredPlacement();
}

void QtFormWindow::ApplyRestoredPlacement() {
  const QMargins frame = FrameMargins();
  const int width = std::max(0, restored_.width - frame.left() - frame.right());
  const int height = std::max(0, restored_.height - frame.top() - frame.bottom());
  MoveFrame(QPoint(restored_.left, restored_.top));
  resize(width, height);
}

void QtFormWindow::MoveFrame(QPoint topLeft) {
  // Once the frame is known the client goes inside it: QWidget::move of a created window counts
  // with a frame Qt noted earlier (none yet, or a maximized window's). Before, the position is
  // that of the frame, which the window manager places when it maps the window.
  if (frame_) {
    // Qt counts a window's coordinates on the screen its centre is on.
    const QScreen* screen = QGuiApplication::screenAt(QRect(topLeft, size()).center());
    const QMargins place = frame_->Place(screen != nullptr ? screen->devicePixelRatio() : devicePixelRatioF());
    setGeometry(QRect(topLeft + QPoint(place.left(), place.top()), size()));
  } else {
    move(topLeft);
  }
}

std::optional<Placement> QtFormWindow::Measured() const {
  if (!frame_ || !isVisible() || windowHandle() == nullptr || windowState() != Qt::WindowNoState) return std::nullopt;
  // On Wayland the position reads 0, 0 and the decoration is the compositor's or Qt's own: the
  // placement stays the one set, so that the settings keep theirs.
  if (!ReportsPlacement(QGuiApplication::platformName().toStdString())) return std::nullopt;
  QPoint client = windowHandle()->position();
  double ratio = devicePixelRatioF();
  if (const std::optional<ClientGeometry> real = X11ClientGeometry(*this)) {
    // A size the server has and Qt not yet: the window is being maximized or sized, and the
    // events that say so are still to come.
    if (real->rect.size() != this->size()) return std::nullopt;
    client = real->rect.topLeft();
    ratio = real->ratio;
  }
  const QMargins place = frame_->Place(ratio);
  const QMargins size = frame_->Size();
  return Placement{client.x() - place.left(), client.y() - place.top(), width() + size.left() + size.right(),
                   height() + size.top() + size.bottom()};
}

void QtFormWindow::Settle() {
  settleDue_ = false;
  if (state_ != WindowState::Normal) return;
  if (!frame_) NoteFrame();
  if (Reframe()) return;
  std::optional<Placement> now = Measured();
  if (!now) return;
  if (restoreRequests_ > 0) {
    // Just restored: the window manager's own idea of the restored place gives way to the
    // placement kept here.
    if (*now == restored_) {
      restoreRequests_ = 0;
    } else {
      --restoreRequests_;
      ApplyRestoredPlacement();
    }
    return;
  }
  // The place the window was first shown at, when it is not the one asked for, is where the
  // window manager put it by its own rule (weston's Xwayland places every window itself): until
  // the window is moved from there, the placement keeps the place set. Before it is shown the
  // window may stand anywhere (Qt maps it at 0, 0 now and then on a screen of another scale).
  if (!exposed_) return;
  if (!landed_) landed_ = QPoint(now->left, now->top);
  if (QPoint(now->left, now->top) == *landed_) {
    now->left = restored_.left;
    now->top = restored_.top;
  }
  restored_ = *now;
}

void QtFormWindow::ScheduleSettle() {
  // A window manager that maximizes or minimizes may send the new geometry before the new state:
  // the placement is looked at once the window system's pending events have been handled.
  if (settleDue_) return;
  settleDue_ = true;
  QTimer::singleShot(0, this, [this] {
    if (settleDue_) Settle();
  });
}

void QtFormWindow::RestoredByUser() {
  restoreRequests_ = kRestoreRequests;
  ScheduleSettle();
}

Placement QtFormWindow::GetPlacement() const {
  if (settleDue_ && restoreRequests_ == 0) const_cast<QtFormWindow*>(this)->Settle();
  return restored_;
}

void QtFormWindow::CentreOnOwner() {
  if (owner_ == nullptr) return;
  const QRect owner = owner_->frameGeometry();
  const QMargins frame = FrameMargins();
  const int width = this->width() + frame.left() + frame.right();
  const int height = this->height() + frame.top() + frame.bottom();
  const int centreX = (owner.left() + owner.left() + owner.width()) / 2;
  const int centreY = (owner.top() + owner.top() + owner.height()) / 2;
  MoveFrame(QPoint(centreX - width / 2, centreY - height / 2));
}

void QtFormWindow::WatchMonitors() {
  // A monitor taken away comes as a screen removed, its work area changing on the others, and a
  // move of the window by the window manager: one MonitorsChanged after them.
  constexpr int kSettleMilliseconds = 250;
  monitorsSettle_.setSingleShot(true);
  monitorsSettle_.setInterval(kSettleMilliseconds);
  QObject::connect(&monitorsSettle_, &QTimer::timeout, this, [this] {
    if (!life_.unloaded()) form_.MonitorsChanged();
  });
  auto watch = [this](QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, &monitorsSettle_, qOverload<>(&QTimer::start));
    QObject::connect(screen, &QScreen::availableGeometryChanged, &monitorsSettle_, qOverload<>(&QTimer::start));
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  QObject::connect(qApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
    watch(screen);
    monitorsSettle_.start();
  });
  QObject::connect(qApp, &QGuiApplication::screenRemoved, &monitorsSettle_, qOverload<>(&QTimer::start));
  QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, &monitorsSettle_, qOverload<>(&QTimer::start));
}

void QtFormWindow::SetState(WindowState state) {
  if (settleDue_ && restoreRequests_ == 0) Settle();
  state_ = state;
  restoreRequests_ = 0;
  if (!isVisible()) return;
  switch (state) {
    case WindowState::Normal:
      showNormal();
      ApplyRestoredPlacement();
      break;
    case WindowState::Minimized: showMinimized(); break;
    case WindowState::Maximized: showMaximized(); break;
  }
}

}  // namespace kovarine::platform
