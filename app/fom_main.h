// The main window fomMain: its state and every handler of the meter's window (start-up, layout,
// the image buttons, keys and mouse, the popup menu and its commands, the live view, the plan
// alerts, what assistive technology reads, and the closing step).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/live_rules.h"
#include "app/fom_main_accessible.h"
#include "app/popup_menu.h"
#include "billing/log_reader.h"
#include "dialogs/fom_mins_set.h"
#include "dialogs/fom_version.h"
#include "graph/graph_state.h"
#include "graph/panel_layout.h"
#include "graph/view_panel.h"
#include "platform/clock.h"
#include "platform/file_watch.h"
#include "platform/form.h"
#include "platform/random_source.h"
#include "platform/timer.h"
#include "settings/alert_state.h"
#include "settings/settings.h"

namespace kovarine {

// What the open window follows: the billing file's key and the day its view was loaded for.
struct LiveState {
  FileKey shownKey;       // the key of the files the records on display came from
  Date today;             // the present when the view was last loaded or looked at
  int nestedLoops = 0;    // nested event loops running (a message, the popup menu, a dialog)
  bool refreshPending = false;  // a refresh fell due during a nested loop
};

// The main-window state beyond what the graphs share (GraphState).
struct MainState {
  std::string billingPath;
  std::string settingsPath;  // empty unless its file name is Kovarine.ini
  Settings settings;         // State, Left, Top, Width, Height as read or captured; the six view
                             // options live in graph while the window is open
  GraphState graph;
  PopupMenuState menu;
  std::string caption = "Kovarine";
  LiveState live;
  AlertState alerts;       // the plan alerts: on or off, and which the running month has shown
  std::string alertsPath;  // the alert file beside the settings file; empty: memory only
  // The files and the month the alerts last looked at: a load of the same files in the same
  // month (a step, another view) has nothing new for them.
  std::optional<std::pair<FileKey, Date>> alertsLooked;
  std::vector<std::string> panelTexts;  // what the last view printed on picView (ViewPanel::texts)
  std::string readOut;                  // the canvas's read-out since the last drawing; empty for none
  // What holds the focus for assistive technology: the panel, the point-mark switch once the
  // user worked it (Space or a click), or the graph while ↑ and ↓ walk its records; the panel
  // again from the next step or menu on.
  MainFocus focus = MainFocus::Panel;
  std::optional<std::size_t> walked;  // the record ↑ and ↓ reached (GrafRecordTexts); none after a drawing
};

// How the program ended, when it has.
enum class ProgramEnd {
  Running,
  NoArguments,    // the empty command line: message, no window
  EmergencyStop,  // the billing file could not be read at start-up or on a step: no settings written
  Closed,         // the window was unloaded; the settings were written when a path was known
};

// The program's exit status after a Load that returned false: 0 when it was started without
// arguments (it said how to start it), 1 otherwise.
inline int FailedStartStatus(ProgramEnd end) { return end == ProgramEnd::NoArguments ? 0 : 1; }

class fomMain : public platform::FormHandlers {
 public:
  static constexpr int kPicView = 1;
  static constexpr int kPicGraf = 2;
  static constexpr int kPicLeftButton = 3;
  static constexpr int kPicRightButton = 4;
  static constexpr int kPicPosOption = 5;
  // The canvas's left edge within the view panel, pixels; never changed.
  static constexpr int kGrafLeft = kovarine::kGrafLeft;

  // arguments: what the program was started with (app/command_line.h). now: the present date and
  // time. files: where the billing reader reads (tests make files unreadable through it).
  // clock: the present while the window is open, for the view to follow the calendar; without
  // it the present stays at `now`.
  fomMain(ProgramArguments arguments, Date now, platform::RandomSource& random,
          platform::FileAccess& files = platform::RealFileAccess(), platform::Clock* clock = nullptr);
  // argumentText: the command line less the program's own name, split as ArgumentsFromText does.
  fomMain(std::string_view argumentText, Date now, platform::RandomSource& random,
          platform::FileAccess& files = platform::RealFileAccess(), platform::Clock* clock = nullptr)
      : fomMain(ArgumentsFromText(argumentText), now, random, files, clock) {}

  platform::FormDesign Design() const override;
  bool Load(platform::FormHost& host) override;  // Form_Load
  void Resize() override;
  // The image buttons at rest at the new scale; Resize follows and redraws the view.
  void ScaleChanged() override;
  // The restored window kept on the monitors as they are now (PlacementOnMonitors): a window
  // whose monitor went away moves onto one that is there.
  void MonitorsChanged() override;
  void KeyDown(int key, platform::Modifiers modifiers) override;
  void KeyUp(int key, platform::Modifiers modifiers) override;
  void MouseDown(int control, int button, platform::Modifiers modifiers, int x, int y) override;
  void MouseUp(int control, int button, platform::Modifiers modifiers, int x, int y) override;
  void MouseMove(int control, int buttons, platform::Modifiers modifiers, int x, int y) override;
  void DoubleClick(int control) override;
  void Unload() override;  // the closing capture and PutPara

  // The commands of the popup menu.
  void ViewCommand(int index);
  void AxisModeCommand(int index);
  void AxisOverCommand();
  void GrafTypeCommand(int index);
  void HelpCommand();
  void VersionCommand();
  // Turns the plan alerts off or on, writes that to the alert file, and once on looks at the
  // running month at once.
  void AlertsCommand();
  // Opens mnuPopup at the pointer (or, from the keyboard, at the control `at`) and runs the
  // command of the item chosen.
  void ShowPopupMenu(platform::PictureControl* at = nullptr);

  // Loads the records of ViewDate's year or month and notes which files they came from (the live
  // view's shownKey); kFailed when the billing file could not be read. It only loads: after each
  // load that succeeded the caller runs AfterLoad.
  Status GetDat();
  // The steps after a load: the wait before the text's header index is built starts again, and
  // the plan alerts look at the running month (CheckAlerts).
  void AfterLoad();
  // Reloads and redraws the view when the billing files differ from those it was loaded from, or
  // moves it with the calendar (fom_main_live.cpp). A read that fails shows no message, keeps
  // the records and the drawing, and is tried again at the next change or look. During a nested
  // event loop it only notes that it is due, and runs once the loop has returned.
  void Refresh();
  // Draws the current view.
  void GrafView();

  const MainState& state() const { return state_; }
  // How long after a load the view must stay as it is before the text's header index is built.
  static constexpr int kIndexAfterMilliseconds = 300;
  // The reader's cache, nothing before Load.
  const LogCache* readerCache() const { return reader_ ? &reader_->cache() : nullptr; }
  MainState& state() { return state_; }
  ProgramEnd programEnd() const { return end_; }

 private:
  // The image buttons' press and release handlers, also called by the keys.
  void PressLeft();
  void PressRight();
  void PressPosOption();
  void ReleaseLeft();
  void ReleaseRight();
  void ReleasePosOption();
  void Step(int direction);
  // ↑ (−1) and ↓ (1): the record before or after the one reached, for assistive technology.
  void WalkRecords(int direction);
  // Ends the program at once (no closing step).
  void EmergencyStop();
  // "付属の Kovarine.txt を読んで下さい。", while the window runs.
  void ShowHelpMissing();
  ViewPanel Panel();
  // Tells assistive technology what the controls show now (app/fom_main_accessible.h); the
  // platform announces only what changed.
  void TellAccessible();
  // Whether the window is loaded and the program has not ended.
  bool Running() const { return host_ != nullptr && end_ == ProgramEnd::Running; }

  // Following the billing file and the calendar (fom_main_live.cpp).
  void StartLive();
  void StopLive();
  void WatchFile();
  void FileChanged();
  void LookAgain();
  Date Today() const;

  // The plan alerts (fom_main_alerts.cpp): the state from the alert file at start-up, and a look
  // at the running month (the month of Today) that shows the alert due, if any, through the
  // services' Notify and writes the state when it changed. A read that fails says nothing.
  void LoadAlerts();
  void CheckAlerts();
  // Applies `change` (which answers whether it changed anything) to the alert file as it stands
  // now, under the settings folder's lock, and takes the result as the state; in memory only
  // without a file.
  void ChangeAlerts(const std::function<bool(AlertState&)>& change);

  // Marks a nested event loop (a message, the popup menu, a modal dialog) for its lifetime.
  class NestedLoop {
   public:
    explicit NestedLoop(fomMain& form);
    ~NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;

   private:
    fomMain& form_;
  };

  // The reader's messages: the window's message boxes, or nothing during a refresh.
  class ReaderMessages final : public platform::MessageService {
   public:
    explicit ReaderMessages(fomMain& form) : form_(form) {}
    void ShowMessage(std::string_view text, platform::MessageIcon icon) override;
    bool quiet = false;

   private:
    fomMain& form_;
  };

  ProgramArguments arguments_;
  Date now_;
  platform::RandomSource& random_;
  platform::FileAccess& files_;
  platform::Clock* clock_;
  platform::FormHost* host_ = nullptr;
  ReaderMessages readerMessages_{*this};
  std::unique_ptr<platform::WatchHandle> watch_;
  std::unique_ptr<platform::Timer> settleTimer_;
  std::unique_ptr<platform::Timer> burstTimer_;
  std::unique_ptr<platform::Timer> lookTimer_;
  // Runs out when the user has left the view alone for a while after a load: the text's header
  // index is built then, so that the steps that follow cost their keys, not passes over the text.
  std::unique_ptr<platform::Timer> indexTimer_;
  std::optional<LogReader> reader_;
  MainState state_;
  fomMinsSet minsSet_;
  fomVersion version_;
  ProgramEnd end_ = ProgramEnd::Running;
  // Expires with the form: the platform's later answers (the help viewer's failure) look at it.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace kovarine
