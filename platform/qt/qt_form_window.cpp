#include "platform/qt/qt_form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_services.h"
#include "platform/scale.h"
#include "platform/qt/x11_window_state.h"
#include "platform/qt/qt_text.h"

namespace kovarine::platform {
namespace {

Qt::WindowFlags FlagsOf(const FormDesign& design, bool owned) {
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  switch (design.frame) {
    case FrameKind::Sizable: flags |= owned ? Qt::Dialog : Qt::Window; break;
    case FrameKind::ToolWindow: flags |= Qt::Tool; break;
    case FrameKind::Dialog: flags |= Qt::Dialog; break;
  }
  // A main window without a task-bar button is a tool window to the window manager (and says so
  // in its state, SetSkipTaskbar).
  if (!owned && !design.showInTaskbar) flags |= Qt::Tool;
  if (design.systemMenu) flags |= Qt::WindowSystemMenuHint;
  if (design.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  if (design.maximizeBox) flags |= Qt::WindowMaximizeButtonHint;
  if (design.closeBox) flags |= Qt::WindowCloseButtonHint;
  return flags;
}

}  // namespace

QtFormWindow::QtFormWindow(FormHandlers& form, QtServices& services, QWidget* owner)
    : QWidget(owner),
      form_(form),
      services_(services),
      design_(form.Design()),
      life_(form_, *this, services.life(), design_.timerMilliseconds,
            {[this](int milliseconds) {
               timer_.start(milliseconds);
               return true;
             },
             [this] { timer_.stop(); }}),
      owner_(owner) {
  setWindowFlags(FlagsOf(design_, owner != nullptr));
  setWindowTitle(QString::fromStdString(design_.caption));
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  resize(design_.clientWidth, design_.clientHeight);
  if (design_.frame != FrameKind::Sizable) setFixedSize(design_.clientWidth, design_.clientHeight);
  if (owner != nullptr) setWindowModality(Qt::ApplicationModal);

  // Parents come before their children in a design.
  scale_ = devicePixelRatioF();
  for (const ControlDesign& control : design_.controls) {
    QWidget* parent = this;
    int parentBorder = 0;
    if (control.parent >= 0) {
      QtPictureWidget* container = pictures_.at(control.parent).get();
      parent = container;
      parentBorder = container->Border();
    }
    pictures_[control.id] = std::make_unique<QtPictureWidget>(control, parentBorder, scale_, form_, parent);
  }
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { life_.Tick(); });
  if (owner == nullptr) WatchMonitors();
  const Size outer = FramedSize({design_.clientWidth, design_.clientHeight});
  restored_ = Placement{0, 0, outer.width, outer.height};
}

QtFormWindow::~QtFormWindow() {
  timer_.stop();
  // Children first: they hold references to the form.
  pictures_.clear();
}

bool QtFormWindow::LoadForm() { return life_.Load(*this); }

void QtFormWindow::SetCaption(std::string_view caption) {
  setWindowTitle(ToQString(caption));
}

WindowState QtFormWindow::State() const {
  if (!isVisible()) return state_;
  if (isMinimized()) return WindowState::Minimized;
  if (isMaximized()) return WindowState::Maximized;
  return WindowState::Normal;
}

Size QtFormWindow::FramedSize(Size client) const {
  const QMargins frame = FrameMargins();
  return {client.width + frame.left() + frame.right(), client.height + frame.top() + frame.bottom()};
}

Size QtFormWindow::ClientSize() const {
  if (State() == WindowState::Minimized) return {0, 0};
  return {ScalePixels(width(), scale_), ScalePixels(height(), scale_)};
}

void QtFormWindow::FollowScreenScale() {
  const double scale = devicePixelRatioF();
  if (scale == scale_) return;
  scale_ = scale;
  // Moved by the window manager onto a screen of another scale (QT_SCREEN_SCALE_FACTORS), the
  // window keeps its screen pixels, and Qt then gives it a new size in window coordinates, the
  // ones the placement keeps: when it does (resizeEvent), the window takes the size of its
  // placement back. A window not yet shown was sized for the screen it opens on.
  if (exposed_ && windowState() == Qt::WindowNoState) {
    const QMargins frame = FrameMargins();
    keptSize_ = QSize(restored_.width - frame.left() - frame.right(), restored_.height - frame.top() - frame.bottom());
    keptOuter_ = restored_;
    // Qt may have given the new size already; if it never does, a later resize is the user's.
    if (size() != *keptSize_) KeepSize();
    constexpr int kKeepMilliseconds = 1000;
    QTimer::singleShot(kKeepMilliseconds, this, [this] { keptSize_.reset(); });
  }
  // Parents come before their children in a design.
  for (const ControlDesign& control : design_.controls) {
    const int parentBorder = control.parent >= 0 ? pictures_.at(control.parent)->Border() : 0;
    pictures_.at(control.id)->ChangeScale(scale_, parentBorder);
  }
  form_.ScaleChanged();
  life_.Resize();
}

void QtFormWindow::ShowAsPlaced() {
  switch (state_) {
    case WindowState::Normal:
      LearnFrame();
      show();
      break;
    case WindowState::Minimized:
      // Qt gives a window its iconic initial state only when it creates the native window while
      // showing it minimized, so the frame is learnt when the window is first exposed.
      showMinimized();
      return;  // asked to activate, a window manager restores a minimized window
    case WindowState::Maximized:
      LearnFrame();
      showMaximized();
      break;
  }
  activateWindow();
  setFocus();
}

void QtFormWindow::SetTopMost() {
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (shown) show();  // changing the flags hides the window
}

void QtFormWindow::SetBusyCursor(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

PictureControl& QtFormWindow::control(int id) { return *pictures_.at(id); }

QtPictureWidget* QtFormWindow::picture(int id) const {
  const auto it = pictures_.find(id);
  return it == pictures_.end() ? nullptr : it->second.get();
}

Services& QtFormWindow::services() { return services_; }

void QtFormWindow::keyPressEvent(QKeyEvent* event) {
  keys_.Press(VirtualKeyOf(event->key()), ModifiersOf(event->modifiers()));
  event->accept();
}

void QtFormWindow::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeat sends a release before each repeated press; only the real release counts, so a
  // held key keeps its button pressed.
  if (event->isAutoRepeat()) return;
  keys_.Release(VirtualKeyOf(event->key()), ModifiersOf(event->modifiers()));
  event->accept();
}

void QtFormWindow::KeepSize() {
  if (!keptSize_ || windowState() != Qt::WindowNoState) return;
  const QSize kept = *keptSize_;
  keptSize_.reset();
  if (size() == kept) return;
  resize(kept);
  // The size Qt gave the window meanwhile is not the user's.
  restored_.width = keptOuter_.width;
  restored_.height = keptOuter_.height;
}

void QtFormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (life_.unloaded()) return;  // closing hides the window, which may still be resized or restored
  KeepSize();
  if (isVisible()) ScheduleSettle();
  life_.Resize();
}

void QtFormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible()) ScheduleSettle();
}

void QtFormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    const WindowState was = state_;
    state_ = isMinimized() ? WindowState::Minimized : isMaximized() ? WindowState::Maximized : WindowState::Normal;
    if (was != WindowState::Normal && state_ == WindowState::Normal && isVisible()) RestoredByUser();
    if (!design_.showInTaskbar && isVisible() && (was == WindowState::Minimized) != (state_ == WindowState::Minimized)) {
      taskbarRequests_ = 0;
      RequestSkipTaskbar(*this, state_ != WindowState::Minimized);
    }
    life_.Resize();
  }
}

void QtFormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window without a task-bar button gets one while it is minimized: a window that starts
  // minimized could not be reached again otherwise (Windows shows it as a small caption bar).
  if (!design_.showInTaskbar) SetSkipTaskbar(*this, state_ != WindowState::Minimized);
  if (windowHandle() != nullptr) windowHandle()->installEventFilter(this);
  // A move to a screen of another density changes the device pixel ratio. Changing the window's
  // flags may give it a new native window.
  if (windowHandle() != nullptr && windowHandle() != watchedWindow_) {
    watchedWindow_ = windowHandle();
    QObject::connect(watchedWindow_, &QWindow::screenChanged, this, [this] { FollowScreenScale(); });
    FollowScreenScale();
  }
  setFocus();
}

void QtFormWindow::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  QMetaObject::invokeMethod(this, [this] {
    if (!hasFocus()) return;
    for (const auto& [id, picture] : pictures_) picture->AnnounceFocus();
  }, Qt::QueuedConnection);
}

bool QtFormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) NoteFrame();
  return QWidget::eventFilter(watched, event);
}

bool QtFormWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  if (!design_.showInTaskbar && eventType == "xcb_generic_event_t" && NetWmStateChanged(message)) KeepTaskbarButton();
  return QWidget::nativeEvent(eventType, message, result);
}

void QtFormWindow::KeepTaskbarButton() {
  constexpr int kTaskbarRequests = 3;
  const bool skip = state_ != WindowState::Minimized;
  const std::optional<bool> skips = SkipsTaskbar(*this);
  if (!skips || *skips == skip || taskbarRequests_ >= kTaskbarRequests) return;
  ++taskbarRequests_;
  RequestSkipTaskbar(*this, skip);
}

void QtFormWindow::closeEvent(QCloseEvent* event) {
  life_.Unload();
  event->accept();
  services_.FormClosed(this);
  life_.Closed();
}

}  // namespace kovarine::platform
