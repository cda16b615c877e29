// The window system's services beyond a form's own window: messages, the beep, the popup menu,
// modal dialogs, opening the help document, the program's folders, the monitors and their work
// areas, file watches, timers, desktop notifications, and ending the program at once.
//
// Threading: UI thread only. ShowMessage, ShowPopupMenu(At) and RunModal run a nested event loop
// and return when it ends: other handlers (a dialog's Timer and Paint, the main window's, file
// watches and timers) run from inside them. The other calls return without running a handler.
#pragma once

#include <functional>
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

// One monitor of the desktop, in the coordinates of Placement: the desktop's, in which monitors
// lie side by side (Win32: the primary monitor's top left is 0, 0 and others may lie at negative
// coordinates; Qt: the virtual desktop's, where the primary may lie anywhere).
struct Monitor {
  ScreenRect bounds;
  // The part of the monitor that windows are placed in: the monitor less the task bar and the
  // panels docked at its edges. Within bounds and never empty: where the system tells none, or
  // an empty one, it is the whole monitor.
  ScreenRect workArea;
  bool primary = false;
  friend bool operator==(const Monitor&, const Monitor&) = default;
};

class Services : public MessageService, public FileWatch, public TimerService, public Notifier {
 public:
  // The system beep; it does not wait for the sound.
  virtual void Beep() = 0;
  // Shows the menu at the pointer; its items answer to the left and the right mouse button.
  // Nested loop. The id of the item chosen, or nothing when the menu was dismissed (or could
  // not be shown: no main window, no items).
  virtual std::optional<int> ShowPopupMenu(const std::vector<MenuItem>& items) = 0;
  // The same menu opened from the keyboard (the menu key, Shift+F10), where the pointer may be
  // anywhere: its top-left corner at the top-left corner of the control's inner area.
  virtual std::optional<int> ShowPopupMenuAt(const std::vector<MenuItem>& items, PictureControl& control) = 0;
  // Creates the dialog's window (owned by the main window, centred on it when its design says
  // so), runs its Load, shows it and runs it modally in a nested loop; returns when it has
  // closed (its Unload has run), at once when Load returned false, and when EndProgram ends the
  // loop. The dialog's handlers run only inside this call.
  virtual void RunModal(FormHandlers& dialog) = 0;
  // Opens the UTF-8 text document at `path` in the desktop's viewer without waiting for it:
  // Windows starts notepad.exe, Linux xdg-open. `failed` runs when it could not be opened (the
  // viewer did not start; on Linux also when xdg-open ends with a status other than 0, which may
  // be only when the viewer it started ends), at most once, from the event loop and never from
  // inside this call. The caller checks that `path` is a file; `failed` must cope with running
  // after the caller's window has closed.
  virtual void OpenHelpDocument(std::string_view path, std::function<void()> failed) = 0;
  // The folder of the program's executable (UTF-8; it may or may not end in a separator); empty
  // when the system cannot tell.
  virtual std::string ProgramFolder() = 0;
  // The folders the program's data files (its help text) may lie in, to be searched in this
  // order: the program's folder (a build tree, a Windows installation), then, where the program
  // lies in a prefix's "bin" (an installed Linux layout), PREFIX/share/kovarine. UTF-8, each as
  // ProgramFolder's; empty when the system cannot tell.
  virtual std::vector<std::string> DataFolders() = 0;
  // Every monitor of the desktop, the primary first (the only one marked primary); no handler
  // follows. Never empty: where the system tells none, one primary monitor of 1024 × 768 at 0, 0.
  virtual std::vector<Monitor> Monitors() = 0;
  // Ends the program without unloading any window (no Unload runs, not even from a later
  // Close): the main window is hidden, a modal run returns, and the program's event loop ends
  // with status 1 once control is back in it. The call itself returns to its caller, which
  // should return at once too; during start-up, before the loop runs, main ends the program.
  // The adapters keep this through ProgramLife (platform/form_life.h).
  virtual void EndProgram() = 0;
};

}  // namespace kovarine::platform
