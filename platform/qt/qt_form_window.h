// A form's window on Qt Widgets: builds the window and its picture controls from the form's
// design, gives the form its FormHost, and turns Qt's events into the form's handlers. It sees
// every key before its controls, and keeps the restored placement in outer (frame) pixels.
#pragma once

#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>

#include "platform/form.h"
#include "platform/form_input.h"
#include "platform/form_life.h"
#include "platform/qt/qt_picture_widget.h"
#include "platform/qt/x11_window_state.h"

namespace kovarine::platform {

class QtServices;

class QtFormWindow final : public QWidget, public Window, public FormHost {
 public:
  // owner: the main window for a dialog, nothing for the main window.
  QtFormWindow(FormHandlers& form, QtServices& services, QWidget* owner = nullptr);
  ~QtFormWindow() override;

  // Runs the form's Load; false when the form ends without showing its window.
  bool LoadForm();

  // Window
  void SetCaption(std::string_view caption) override;
  void SetPlacement(const Placement& placement) override;
  Placement GetPlacement() const override;
  void SetState(WindowState state) override;
  WindowState State() const override;
  // Display pixels: Qt's size times the scale.
  Size ClientSize() const override;
  // The device pixel ratio of the window's screen (with QT_SCALE_FACTOR in it).
  double Scale() const override { return scale_; }
  // The client in Qt's device-independent pixels (the design's) plus FrameMargins.
  Size FramedSize(Size client) const override;
  void Hide() override { hide(); }
  void Close() override { close(); }
  void SetTopMost() override;
  void SetBusyCursor(bool busy) override;

  // FormHost
  Window& window() override { return *this; }
  PictureControl& control(int id) override;
  Services& services() override;

  QtPictureWidget* picture(int id) const;
  bool unloaded() const { return life_.unloaded(); }
  FormLife& life() { return life_; }
  // Shows the window in the state and placement the form last set.
  void ShowAsPlaced();
  // Asks the window manager for the frame it will put around the window, before it is shown,
  // and places the window with it.
  void LearnFrame();
  // Places the outer frame centred on the owner's outer frame; again once the window manager has
  // framed the window, when the frame is known.
  void CentreOnOwner();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Qt announces the window itself as focused when it takes the focus; the control the form
  // marks as focused is announced after that, so that a screen reader follows the control.
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
  // Tab and Shift+Tab are the form's keys, not Qt's focus moves (the pictures take no focus).
  bool focusNextPrevChild(bool next) override {
    (void)next;
    return false;
  }

 private:
  // Outer frame less client area in Qt's window coordinates, as sizes count it: the real extents
  // at the program's scale once the window is framed (FrameExtents::Size), else the Windows frame
  // the design sizes assume.
  QMargins FrameMargins() const;
  // At the first expose the window manager has framed the window (or there is none, and no
  // frame): keeps the real extents and places the window again with them, and notes where the
  // window manager put it.
  void NoteFrame();
  // A frame measured from the window tree is measured again; when the window manager has framed
  // the window since, where the window landed is noted again and the window is placed again
  // with the frame (true).
  bool Reframe();
  void ApplyRestoredPlacement();
  // Places the outer frame's top-left corner.
  void MoveFrame(QPoint topLeft);
  // The restored placement as the window stands, while it is normal and its frame is known.
  std::optional<Placement> Measured() const;
  // Takes the placement the user gave the normal window (or, just after a restore, insists on the
  // one kept here).
  void Settle();
  void ScheduleSettle();
  // The window manager has restored the window from maximized or minimized.
  void RestoredByUser();
  // After a move to a screen of another device pixel ratio: the pictures at the new scale, then
  // the form's ScaleChanged and Resize.
  void FollowScreenScale();
  // Gives the window back the size kept when it moved onto a screen of another scale, once.
  void KeepSize();
  // A window without a task-bar button has one while it is minimized: asks the window manager
  // again (a few times per state) when its _NET_WM_STATE says otherwise.
  void KeepTaskbarButton();
  // The main window follows the desktop's monitors: MonitorsChanged once a change of screens or
  // of their work areas has settled (the window manager may move the window for it first).
  void WatchMonitors();

  FormHandlers& form_;
  KeyInput keys_{form_};
  QtServices& services_;
  FormDesign design_;
  std::map<int, std::unique_ptr<QtPictureWidget>> pictures_;
  QTimer timer_;
  FormLife life_;
  QTimer monitorsSettle_;
  QWidget* owner_;
  // The restored window's outer placement: as set, and as the user moves and sizes the normal
  // window once it is framed.
  Placement restored_;
  std::optional<FrameExtents> frame_;
  // Where the framed window was first exposed (NoteFrame), in Placement coordinates.
  std::optional<QPoint> landed_;
  // The window has been exposed in the normal state: its measured placement counts from then on.
  bool exposed_ = false;
  // The client size to take back after a move onto a screen of another scale, with the outer
  // placement it came from (FollowScreenScale, KeepSize).
  std::optional<QSize> keptSize_;
  Placement keptOuter_;
  bool settleDue_ = false;
  int restoreRequests_ = 0;
  int taskbarRequests_ = 0;
  WindowState state_ = WindowState::Normal;
  bool busy_ = false;
  double scale_ = 1.0;
  QWindow* watchedWindow_ = nullptr;
};

}  // namespace kovarine::platform
