// A headless platform for the forms' tests: a window, controls and services that record what the
// core asked for (messages, beeps, the pointer, menus with their checks, tool tips, the help
// documents opened, notifications, placement, the end of the program) and let a test answer (the
// menu item chosen, what happens inside a modal dialog, a file notification, time passing for
// the timers).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/form.h"
#include "platform/form_life.h"
#include "platform/later_calls.h"
#include "platform/services.h"
#include "tests/support/fake_file_watch.h"
#include "tests/support/fake_timers.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_surface.h"

namespace kovarine::test {

class FakeServices;

// A window that answers as the adapters' windows do (platform/form.h): a placement or state that
// changes the client area runs the form's Resize from inside the call (as Win32's WM_SIZE does),
// the client is 0 x 0 while minimized, and Close unloads as platform::FormLife says (once, never
// after EndProgram), the same rules the adapters keep through it.
class FakeWindow : public platform::Window {
 public:
  void SetCaption(std::string_view text) override { caption = std::string(text); }
  // A normal window takes the placement now; a maximized or minimized one keeps it for its restore.
  void SetPlacement(const platform::Placement& to) override;
  platform::Placement GetPlacement() const override { return placement; }
  void SetState(platform::WindowState to) override;
  platform::WindowState State() const override { return state; }
  platform::Size ClientSize() const override { return clientSize; }
  double Scale() const override { return scale; }
  double PlacementScale() const override { return placementScale; }
  // The client in the design frame, at the placement scale.
  platform::Size FramedSize(platform::Size client) const override;
  void Hide() override { hidden = true; }
  // Unloads once (FormLife): the form's Unload runs from inside, unless the program has ended.
  void Close() override;
  void SetTopMost() override { ++topMostCalls; }
  void SetBusyCursor(bool busy) override { busyCursor.push_back(busy); }

  // The client area of the normal window at `placement`: the outer size less the design frame.
  platform::Size NormalClientSize() const;

  std::string caption;
  platform::Placement placement;  // the design's client in the design frame, until set
  platform::WindowState state = platform::WindowState::Normal;
  platform::Size clientSize;
  platform::Size maximizedClientSize{1016, 714};  // a 1024 x 768 screen less the sizable frame
  platform::Margins frame;  // the design frame, design pixels
  double scale = 1.0;
  double placementScale = 1.0;
  bool hidden = false;
  bool closed = false;
  int topMostCalls = 0;
  std::vector<bool> busyCursor;  // every change of the pointer, in order
  platform::FormHandlers* form = nullptr;  // whose Resize runs before a Load
  platform::FormLife* life = nullptr;      // the loaded form's, from LoadForm on

 private:
  // The new client size: Resize runs when it differs (or always, with `always`).
  void Follow(platform::Size client, bool always);
};


// The host of one form: its window and a FakePicture for every control of its design (a control
// with a border gets a 2-pixel border, as the Windows 3-D border has), the design's places and
// sizes and the border scaled to the window's scale as the adapters scale them.
class FakeFormHost : public platform::FormHost {
 public:
  FakeFormHost(const platform::FormDesign& design, FakeServices& services, double scale = 1.0);
  // Runs the form's Load as the adapters' LoadForm does; when it returns true the design's timer
  // (if any) ticks from then on, on the services' timers (FakeTimers::Advance), until Close.
  bool LoadForm(platform::FormHandlers& form);
  // The window moves to a display of another scale: the client area and every picture are
  // rescaled (FakePicture::ChangeScale), then the form's ScaleChanged and Resize run.
  void ChangeScale(double scale, platform::FormHandlers& form);
  platform::Window& window() override { return window_; }
  platform::PictureControl& control(int id) override;
  platform::Services& services() override;

  FakeWindow& fakeWindow() { return window_; }
  FakePicture& picture(int id) { return *controls_.at(id); }
  // The window system asks to paint the control (shown, uncovered), as the adapters answer it:
  // the form's Paint for a control that does not keep its drawing, then the surface is shown.
  void PaintRequest(int id);

 private:
  FakeWindow window_;
  std::map<int, std::unique_ptr<FakePicture>> controls_;
  FakeServices& services_;
  int timerMilliseconds_ = 0;
  std::unique_ptr<platform::Timer> designTimer_;  // on the services' timers
  std::optional<platform::FormLife> life_;
};

class FakeServices : public platform::Services {
 public:
  FakeServices() = default;
  // Its ProgramLife's hooks hold the object's address.
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  void ShowMessage(std::string_view text, platform::MessageIcon icon) override;
  void Beep() override { ++beeps; }
  std::optional<int> ShowPopupMenu(const std::vector<platform::MenuItem>& items) override;
  // Recorded as ShowPopupMenu is, with the control it opens at in menuPlaces.
  std::optional<int> ShowPopupMenuAt(const std::vector<platform::MenuItem>& items,
                                     platform::PictureControl& control) override;
  void RunModal(platform::FormHandlers& dialog) override;
  // Records the path; when helpOpenSucceeds is false, `failed` runs from a zero-millisecond
  // timer of `timers` (timers.Advance(0)), as the adapters tell it from their event loops.
  void OpenHelpDocument(std::string_view path, std::function<void()> failed) override;
  std::string ProgramFolder() override { return programFolder; }
  std::vector<std::string> DataFolders() override { return dataFolders; }
  // monitors as the adapters answer what their window system reports (platform::MonitorList).
  std::vector<platform::Monitor> Monitors() override;
  void EndProgram() override {
    ++endProgramCalls;
    life.EndProgram();
  }
  std::unique_ptr<platform::WatchHandle> Watch(std::string_view path, std::function<void()> changed) override {
    return fileWatch.Watch(path, std::move(changed));
  }
  std::unique_ptr<platform::Timer> CreateTimer(std::function<void()> elapsed) override {
    return timers.CreateTimer(std::move(elapsed));
  }
  // Records the notification and returns, as the adapters hand it over and return.
  void Notify(const platform::Notification& notification) override { notifications.push_back(notification); }

  std::vector<ShownMessage> messages;
  // Runs inside ShowMessage, as the message box's own loop would run other events.
  std::function<void()> onMessage;
  int beeps = 0;
  std::vector<std::vector<platform::MenuItem>> menusShown;
  // For each menu shown, the control it opened at: nullptr for the pointer's place.
  std::vector<const platform::PictureControl*> menuPlaces;
  std::optional<int> menuChoice;  // what the next popup menu returns
  // Runs inside ShowPopupMenu, as the menu's own loop would run other events.
  std::function<void()> onMenu;
  // Runs inside RunModal after the dialog's Load, with the dialog's host; the modal run ends
  // when it returns (a dialog that closed itself has called its window's Close).
  std::function<void(platform::FormHandlers&, FakeFormHost&)> onModal;
  int modalRuns = 0;
  double dialogScale = 1.0;  // the scale of the dialogs' windows
  std::vector<std::string> helpDocumentsOpened;
  bool helpOpenSucceeds = true;
  std::string programFolder = "C:\\Program Files\\Kovarine\\";
  std::vector<std::string> dataFolders{programFolder};
  // One 1024 × 768 primary monitor at 0, 0 with an empty work area (the whole monitor).
  std::vector<platform::Monitor> monitors{platform::Monitor{{0, 0, 1024, 768}, {}, true}};
  int endProgramCalls = 0;
  FakeFileWatch fileWatch;  // Fire(path) calls back the watches on the path's folder
  FakeTimers timers;        // Advance(ms) runs the timers out
  std::vector<platform::Notification> notifications;  // every one handed over, in order
  // The program's end; with no event loop to leave, its first quit's status is kept.
  platform::ProgramLife life{{[this](int status) {
                                if (!quitStatus) quitStatus = status;
                              },
                              nullptr}};
  std::optional<int> quitStatus;

 private:
  platform::LaterCalls openFailures_{timers};
};

// Moves the services' timers on in 10-millisecond steps until done() holds (true) or
// `milliseconds` have passed (false), as an event loop runs until something has arrived.
inline bool AdvanceUntil(FakeServices& services, const std::function<bool()>& done, int milliseconds) {
  for (int waited = 0;; waited += 10) {
    if (done()) return true;
    if (waited >= milliseconds) return false;
    services.timers.Advance(10);
  }
}

// The item of a menu (searched through its submenus) whose caption equals `caption`.
const platform::MenuItem* FindMenuItem(const std::vector<platform::MenuItem>& items, std::string_view caption);

}  // namespace kovarine::test
