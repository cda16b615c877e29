// The main window fomMain: its state and every handler of the meter's window (start-up, layout,
// the image buttons and keys, the popup menu and its commands, the canvas's pointer events and
// the closing step).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/popup_menu.h"
#include "billing/log_reader.h"
#include "dialogs/fom_mins_set.h"
#include "dialogs/fom_version.h"
#include "graph/graph_state.h"
#include "graph/panel_layout.h"
#include "graph/view_panel.h"
#include "platform/form.h"
#include "platform/random_source.h"
#include "settings/settings.h"

namespace kovarine {

// The main-window state beyond what the graphs share (GraphState).
struct MainState {
  std::string billingPath;
  std::string settingsPath;  // empty unless its file name is Kovarine.ini
  Settings settings;         // State, Left, Top, Width, Height as read or captured; the six view
                             // options live in graph while the window is open
  GraphState graph;
  PopupMenuState menu;
  std::string caption = "Kovarine";
};

// How the program ended, when it has.
enum class ProgramEnd {
  Running,
  NoArguments,    // the empty command line: message, no window
  EmergencyStop,  // the billing file could not be read at start-up or on a step: no settings written
  Closed,         // the window was unloaded; the settings were written when a path was known
};

class fomMain : public platform::FormHandlers {
 public:
  static constexpr int kPicView = 1;
  static constexpr int kPicGraf = 2;
  static constexpr int kPicLeftButton = 3;
  static constexpr int kPicRightButton = 4;
  static constexpr int kPicPosOption = 5;
  // The canvas's left edge within the view panel, pixels; never changed.
  static constexpr int kGrafLeft = kovarine::kGrafLeft;

  // argumentText: the command line less the program's own name. now: the present date and time.
  // files: where the billing reader reads (tests make files unreadable through it).
  fomMain(std::string argumentText, Date now, platform::RandomSource& random,
          platform::FileAccess& files = platform::RealFileAccess());

  platform::FormDesign Design() const override;
  bool Load(platform::FormHost& host) override;  // Form_Load
  void Resize() override;
  // The image buttons at rest at the new scale; Resize follows and redraws the view.
  void ScaleChanged() override;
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
  // Opens mnuPopup at the pointer and runs the command of the item chosen.
  void ShowPopupMenu();

  // Loads the records of ViewDate's year or month; kFailed when the billing file could not be read.
  Status GetDat();
  // Draws the current view.
  void GrafView();

  const MainState& state() const { return state_; }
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
  // Ends the program at once (no closing step).
  void EmergencyStop();
  ViewPanel Panel();

  std::string argumentText_;
  Date now_;
  platform::RandomSource& random_;
  platform::FileAccess& files_;
  platform::FormHost* host_ = nullptr;
  std::optional<LogReader> reader_;
  MainState state_;
  fomMinsSet minsSet_;
  fomVersion version_;
  ProgramEnd end_ = ProgramEnd::Running;
};

}  // namespace kovarine
