#include "platform/qt/qt_form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_services.h"

namespace kovarine::platform {
namespace {

// The frame of a sizable Windows window at 96 dpi: 4-pixel borders and a 19-pixel caption.
constexpr QMargins kSizableFrame(4, 23, 4, 4);
constexpr QMargins kDialogFrame(3, 22, 3, 3);
constexpr QMargins kToolFrame(3, 18, 3, 3);

Qt::WindowFlags FlagsOf(const FormDesign& design, bool owned) {
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  switch (design.frame) {
    case FrameKind::Sizable: flags |= owned ? Qt::Dialog : Qt::Window; break;
    case FrameKind::ToolWindow: flags |= Qt::Tool; break;
    case FrameKind::Dialog: flags |= Qt::Dialog; break;
  }
  // A main window without a task-bar button is a tool window to the window manager.
  if (!owned && !design.showInTaskbar) flags |= Qt::Tool;
  if (design.systemMenu) flags |= Qt::WindowSystemMenuHint;
  if (design.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  if (design.maximizeBox) flags |= Qt::WindowMaximizeButtonHint;
  if (design.closeBox) flags |= Qt::WindowCloseButtonHint;
  return flags;
}

}  // namespace

QtFormWindow::QtFormWindow(FormHandlers& form, QtServices& services, QWidget* owner)
    : QWidget(owner), form_(form), services_(services), design_(form.Design()), owner_(owner) {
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
  for (const ControlDesign& control : design_.controls) {
    QWidget* parent = this;
    int parentBorder = 0;
    if (control.parent >= 0) {
      QtPictureWidget* container = pictures_.at(control.parent).get();
      parent = container;
      parentBorder = container->border();
    }
    pictures_[control.id] = std::make_unique<QtPictureWidget>(control, parentBorder, form_, parent);
  }
  if (design_.timerMilliseconds > 0) {
    timer_.setInterval(design_.timerMilliseconds);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { form_.Timer(); });
  }
  const QMargins frame = FrameMargins();
  restored_ = Placement{0, 0, design_.clientWidth + frame.left() + frame.right(),
                        design_.clientHeight + frame.top() + frame.bottom()};
}

QtFormWindow::~QtFormWindow() {
  timer_.stop();
  // Children first: they hold references to the form.
  pictures_.clear();
}

bool QtFormWindow::LoadForm() {
  if (!form_.Load(*this)) return false;
  if (design_.timerMilliseconds > 0) timer_.start();
  return true;
}

void QtFormWindow::SetCaption(std::string_view caption) {
  setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

QMargins QtFormWindow::FrameMargins() const {
  if (frame_) return *frame_;
  switch (design_.frame) {
    case FrameKind::Sizable: return kSizableFrame;
    case FrameKind::Dialog: return kDialogFrame;
    case FrameKind::ToolWindow: return kToolFrame;
  }
  return kSizableFrame;
}

void QtFormWindow::NoteFrame() {
  if (frame_ || windowHandle() == nullptr) return;
  frame_ = windowHandle()->frameMargins();
  if (design_.centredOnOwner && owner_ != nullptr) {
    CentreOnOwner();
  } else if (state_ == WindowState::Normal) {
    ApplyRestoredPlacement();
  }
}

void QtFormWindow::SetPlacement(const Placement& placement) {
  restored_ = placement;
  placementDue_ = false;
  if (state_ == WindowState::Normal) ApplyRestoredPlacement();
}

void QtFormWindow::ApplyRestoredPlacement() {
  const QMargins frame = FrameMargins();
  const int width = std::max(0, restored_.width - frame.left() - frame.right());
  const int height = std::max(0, restored_.height - frame.top() - frame.bottom());
  move(restored_.left, restored_.top);  // a top-level window's position is that of its frame
  resize(width, height);
}

void QtFormWindow::TakeRestoredPlacement() {
  placementDue_ = false;
  if (!frame_ || !isVisible() || state_ != WindowState::Normal || windowState() != Qt::WindowNoState) return;
  const QMargins frame = *frame_;
  const QPoint outer = frameGeometry().topLeft();
  restored_ = Placement{outer.x(), outer.y(), width() + frame.left() + frame.right(),
                        height() + frame.top() + frame.bottom()};
}

void QtFormWindow::ScheduleTakePlacement() {
  // A window manager that maximizes or minimizes may send the new geometry before the new state:
  // the placement is taken once the window system's pending events have been handled.
  if (placementDue_ || !frame_) return;
  placementDue_ = true;
  QTimer::singleShot(0, this, [this] {
    if (placementDue_) TakeRestoredPlacement();
  });
}

Placement QtFormWindow::GetPlacement() const {
  if (placementDue_) const_cast<QtFormWindow*>(this)->TakeRestoredPlacement();
  return restored_;
}

void QtFormWindow::CentreOnOwner() {
  if (owner_ == nullptr) return;
  const QRect owner = owner_->frameGeometry();
  const QMargins frame = FrameMargins();
  const int width = this->width() + frame.left() + frame.right();
  const int height = this->height() + frame.top() + frame.bottom();
  const QPoint centre((owner.left() + owner.left() + owner.width()) / 2, (owner.top() + owner.top() + owner.height()) / 2);
  move(centre.x() - width / 2, centre.y() - height / 2);
}

void QtFormWindow::SetState(WindowState state) {
  if (placementDue_) TakeRestoredPlacement();
  state_ = state;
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

WindowState QtFormWindow::State() const {
  if (!isVisible()) return state_;
  if (isMinimized()) return WindowState::Minimized;
  if (isMaximized()) return WindowState::Maximized;
  return WindowState::Normal;
}

Size QtFormWindow::ClientSize() const {
  if (State() == WindowState::Minimized) return {0, 0};
  return {width(), height()};
}

void QtFormWindow::ShowAsPlaced() {
  switch (state_) {
    case WindowState::Normal: show(); break;
    case WindowState::Minimized: showMinimized(); break;
    case WindowState::Maximized: showMaximized(); break;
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
  form_.KeyDown(VirtualKeyOf(event->key()), ModifiersOf(event->modifiers()));
  event->accept();
}

void QtFormWindow::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeat sends a release before each repeated press; only the real release counts, so a
  // held key keeps its button pressed.
  if (event->isAutoRepeat()) return;
  form_.KeyUp(VirtualKeyOf(event->key()), ModifiersOf(event->modifiers()));
  event->accept();
}

void QtFormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isVisible()) ScheduleTakePlacement();
  form_.Resize();
}

void QtFormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible()) ScheduleTakePlacement();
}

void QtFormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    const WindowState was = state_;
    state_ = isMinimized() ? WindowState::Minimized : isMaximized() ? WindowState::Maximized : WindowState::Normal;
    if (was != WindowState::Normal && state_ == WindowState::Normal && isVisible()) {
      // Restored by the window manager: back to the restored placement, which the window
      // manager may not know exactly (a window first shown maximized, before it was framed).
      placementDue_ = false;
      ApplyRestoredPlacement();
    }
    form_.Resize();
  }
}

void QtFormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (windowHandle() != nullptr) windowHandle()->installEventFilter(this);
  setFocus();
}

bool QtFormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) NoteFrame();
  return QWidget::eventFilter(watched, event);
}

void QtFormWindow::closeEvent(QCloseEvent* event) {
  if (!unloaded_ && !services_.ended()) {
    unloaded_ = true;
    timer_.stop();
    form_.Unload();
  }
  unloaded_ = true;
  event->accept();
  services_.FormClosed(this);
}

}  // namespace kovarine::platform
