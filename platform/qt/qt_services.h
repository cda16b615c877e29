// The window system's services on Qt Widgets: message boxes titled "Kovarine", the beep, the
// popup menu at the pointer, modal dialogs, the help document in the desktop's viewer, the
// program's and data folders, the monitors and their work areas, file watches and timers,
// desktop notifications, and ending the program at once.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <functional>

#include "platform/form_life.h"
#include "platform/services.h"

class QMenu;
class QWidget;

namespace kovarine::platform {

class QtFormWindow;

class QtServices : public Services {
 public:
  QtServices() = default;
  // Its ProgramLife's hooks hold the object's address.
  QtServices(const QtServices&) = delete;
  QtServices& operator=(const QtServices&) = delete;

  void ShowMessage(std::string_view text, MessageIcon icon) override;
  void Beep() override;
  std::optional<int> ShowPopupMenu(const std::vector<MenuItem>& items) override;
  // At the picture's inner top-left corner on the screen.
  std::optional<int> ShowPopupMenuAt(const std::vector<MenuItem>& items, PictureControl& control) override;
  void RunModal(FormHandlers& dialog) override;
  // xdg-open PATH, its exit status looked at when it ends (an opener still running when the
  // program ends is left running).
  void OpenHelpDocument(std::string_view path, std::function<void()> failed) override;
  std::string ProgramFolder() override;
  std::vector<std::string> DataFolders() override;
  // Every QScreen's geometry and available geometry, in virtual-desktop coordinates (those of
  // QWidget::move), the primary screen first.
  std::vector<Monitor> Monitors() override;
  void EndProgram() override;
  // One inotify instance on the file's folder, the folder above and where a link leads
  // (qt_file_watch.h).
  std::unique_ptr<WatchHandle> Watch(std::string_view path, std::function<void()> changed) override;
  // A single-shot QTimer.
  std::unique_ptr<Timer> CreateTimer(std::function<void()> elapsed) override;
  // The freedesktop notification service over QtDBus (qt_notifier.h).
  void Notify(const Notification& notification) override;

  // The main window, which owns the dialogs and centres them, and whose closing ends the program.
  void SetMainWindow(QtFormWindow* window);
  QtFormWindow* mainWindow() const { return mainWindow_; }
  // The program's main loop runs from now on (EndProgram then leaves it; ProgramLife).
  void SetMainLoopRunning(bool running) { life_.SetMainLoopRunning(running); }
  // True once EndProgram ran: no window runs its closing step any more.
  bool ended() const { return life_.ended(); }
  // The program's end, which the windows' FormLife report to; its loops are QApplication's and
  // the modal run's QEventLoop.
  ProgramLife& life() { return life_; }
  // A form's window has closed (called by QtFormWindow): a modal run of it returns.
  void FormClosed(QtFormWindow* window);

  // Called with each dialog window once it is shown, and with each message box before it runs
  // (tests answer them from here).
  std::function<void(QtFormWindow&)> onDialogShown;
  std::function<void(QWidget&)> onMessageBox;
  std::function<void(QMenu&)> onPopupMenu;

 private:
  // The menu at a point of the screen (Qt's global coordinates).
  std::optional<int> ExecMenu(const std::vector<MenuItem>& items, QPoint at);
  // Gives the keyboard focus back to the window the user worked in (the innermost dialog, else
  // the main window) once a message box or dialog has gone. A window manager that never hands
  // the focus back to a utility window when its transient closes (openbox) keeps it otherwise,
  // and the keys reach nothing until a click. A popup menu is no window the window manager
  // knows, and one dismissed by a click on another program must leave the focus there.
  void ReturnFocus();

  QtFormWindow* mainWindow_ = nullptr;
  QtFormWindow* modalWindow_ = nullptr;
  QEventLoop* modalLoop_ = nullptr;
  // Before the main loop runs (during start-up) the program's main ends it; QCoreApplication::exit
  // then would make every later event loop of the process return at once, so ProgramLife asks
  // only once the loop runs.
  ProgramLife life_{{[](int status) { QCoreApplication::exit(status); },
                     [this] {
                       if (modalLoop_ != nullptr) modalLoop_->quit();
                     }}};
};

}  // namespace kovarine::platform
