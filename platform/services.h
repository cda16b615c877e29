// The window system's services beyond a form's own window: messages, the beep, the popup menu,
// modal dialogs, starting a program, the program's folder, the screen and its work area, file
// attributes, file watches, timers, desktop notifications, and ending the program at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_watch.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/message_service.h"
#include "platform/notifier.h"
#include "platform/timer.h"

namespace kovarine::platform {

// A rectangle of the screen in screen pixels: its left and top edges, its width and height.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class Services : public MessageService, public FileWatch, public TimerService, public Notifier {
 public:
  // The system beep.
  virtual void Beep() = 0;
  // Shows the menu at the pointer; its items answer to the left and the right mouse button.
  // The id of the item chosen, or nothing when the menu was dismissed.
  virtual std::optional<int> ShowPopupMenu(const std::vector<MenuItem>& items) = 0;
  // Creates the dialog's window (owned by the main window, centred on it when its design says
  // so), runs it modally and returns when it has closed.
  virtual void RunModal(FormHandlers& dialog) = 0;
  // Starts a program from its command line without waiting for it; false when it could not be started.
  virtual bool StartProgram(std::string_view commandLine) = 0;
  // The folder of the program's executable (UTF-8; it may or may not end in a separator).
  virtual std::string ProgramFolder() = 0;
  // The primary screen's size in pixels.
  virtual Size ScreenSize() = 0;
  // The part of the primary screen that windows are placed in: the screen less the task bar and
  // the panels docked at its edges, in the coordinates of Placement (the screen's top left at
  // 0, 0). It lies within the screen and is never empty: where the system tells none, or an
  // empty one, it is the whole screen.
  virtual ScreenRect WorkArea() = 0;
  // Whether the path names an ordinary file (hidden and system files count as missing).
  virtual bool IsOrdinaryFile(std::string_view path) = 0;
  // Ends the program at once, without unloading the main window (no closing step runs).
  virtual void EndProgram() = 0;
};

}  // namespace kovarine::platform
