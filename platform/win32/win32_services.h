// The window system's services on Win32: message boxes titled "Kovarine" owned by the main
// window, MessageBeep, the popup menu with TrackPopupMenu at the pointer, modal dialogs with their
// own message loop, notepad.exe for the help document, the program's folder, the monitors and
// their work areas, folder change notifications and thread timers, notification-area balloons,
// and ending the program at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form_life.h"
#include "platform/later_calls.h"
#include "platform/services.h"
#include "platform/win32/win32_notifier.h"
#include "platform/win32/windows_api.h"

namespace kovarine::platform {

class Win32FormWindow;

class Win32Services final : public Services {
 public:
  void ShowMessage(std::string_view text, MessageIcon icon) override;
  void Beep() override;
  // TrackPopupMenu with TPM_RETURNCMD and TPM_RIGHTBUTTON at GetCursorPos, owned by the main window.
  std::optional<int> ShowPopupMenu(const std::vector<MenuItem>& items) override;
  // The same at the picture's inner top-left corner on the screen.
  std::optional<int> ShowPopupMenuAt(const std::vector<MenuItem>& items, PictureControl& control) override;
  // The dialog's window owned by the main window (disabled meanwhile), centred on it when its
  // design says so, with a message loop of its own until the dialog's window is gone.
  void RunModal(FormHandlers& dialog) override;
  // notepad.exe "PATH" (StartProgram); `failed` runs from a zero timer when it could not start.
  void OpenHelpDocument(std::string_view path, std::function<void()> failed) override;
  // GetModuleFileNameW less the file name, without a trailing separator.
  std::string ProgramFolder() override;
  // The program's folder alone: a Windows installation keeps its data beside the program.
  std::vector<std::string> DataFolders() override;
  // EnumDisplayMonitors with each monitor's GetMonitorInfoW (rcMonitor, rcWork, the primary
  // flag), in screen pixels.
  std::vector<Monitor> Monitors() override;
  // Hides the main window and, once the main loop runs, posts WM_QUIT with exit code 1.
  void EndProgram() override;
  // A change notification on the file's folder (win32_file_watch.h).
  std::unique_ptr<WatchHandle> Watch(std::string_view path, std::function<void()> changed) override;
  // A thread timer (SetTimer with a TIMERPROC).
  std::unique_ptr<Timer> CreateTimer(std::function<void()> elapsed) override;
  // A balloon of the notification area (win32_notifier.h).
  void Notify(const Notification& notification) override;
  Win32Notifier& notifier() { return notifier_; }
  // The program's icon: the id of an icon resource of the process's executable, which the main
  // windows made from now on show in their caption and task-bar button and the notification area
  // shows beside a balloon. 0 (the default): the system's default icon, as in a test program
  // without resources. The program names it once, before its first window.
  void SetProgramIcon(int resourceId);
  int programIcon() const { return programIcon_; }

  // CreateProcessW with the command line as it stands (UTF-8); the program is not waited for.
  // False when it could not be started.
  bool StartProgram(std::string_view commandLine);

  // The main window, which owns the message boxes, the menu and the dialogs, and whose closing
  // ends the program.
  void SetMainWindow(Win32FormWindow* window);
  Win32FormWindow* mainWindow() const { return mainWindow_; }
  // The program's message loop runs from now on: EndProgram and the main window's closing then
  // post WM_QUIT. Before that (start-up, and tests that run the windows themselves) no WM_QUIT
  // is posted, so that none is left behind for a later message loop.
  void SetMainLoopRunning(bool running) { life_.SetMainLoopRunning(running); }
  // True once EndProgram ran: no window runs its closing step any more.
  bool ended() const { return life_.ended(); }
  // The program's end, which the windows' FormLife report to: WM_QUIT with the status leaves the
  // message loop; a modal run's loop sees ended() itself.
  ProgramLife& life() { return life_; }

  // Hooks for tests that drive the real windows:
  // - onMessageBox: called from inside the message box's own loop once its window exists (class
  //   "#32770", caption "Kovarine"), with the box and its text; answer it, e.g. with
  //   PostMessageW(box, WM_COMMAND, IDOK, 0).
  // - onPopupMenu: called just before TrackPopupMenu with the menu and its owner window; the
  //   menu's loop then takes posted keys (VK_DOWN, VK_RETURN, VK_ESCAPE to the owner).
  // - onDialogShown: called with each dialog's window once it is shown, before its loop runs.
  std::function<void(HWND box, std::string_view text)> onMessageBox;
  std::function<void(HMENU menu, HWND owner)> onPopupMenu;
  std::function<void(Win32FormWindow& dialog)> onDialogShown;

 private:
  HWND OwnerWindow() const;
  // Activates and focuses WINDOW again (when it is still there, shown and not minimized) once a
  // message box or dialog has gone: under Wine a window manager may keep the activation itself,
  // and the keys would reach nothing until a click. A popup menu never moves the activation, and
  // one dismissed by a click on another program must leave it there.
  void ReturnFocus(HWND window) const;
  // The dialog's window and its loop; the window is gone when this returns.
  void RunDialog(FormHandlers& dialog, HWND owner);
  // The menu at a point of the screen.
  std::optional<int> TrackMenu(const std::vector<MenuItem>& items, POINT at);

  Win32FormWindow* mainWindow_ = nullptr;
  int programIcon_ = 0;
  Win32Notifier notifier_;
  // The help viewers that did not start, told from the event loop.
  LaterCalls openFailures_{*this};
  ProgramLife life_{{[](int status) { PostQuitMessage(status); }, nullptr}};
};

}  // namespace kovarine::platform
