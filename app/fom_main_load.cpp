// fomMain's start-up (Form_Load), the two operations every view change uses (GetDat, GrafView),
// the emergency stop and the closing step.
#include "app/fom_main.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/window_placement.h"
#include "billing/loaders.h"
#include "graph/graf_view.h"
#include "platform/file_system.h"
#include "platform/services.h"
#include "resources/button_frames.h"
#include "settings/closing_capture.h"
#include "settings/settings_reader.h"
#include "settings/shared_settings.h"

namespace kovarine {
namespace {

constexpr std::string_view kNoArgumentsMessage =
    "プラグインから起動するか、課金情報ファイルをドラッグ＆ドロップして起動して下さい。";

// A State that names no window state opens the window normal.
platform::WindowState WindowStateFromSettings(std::int32_t state) {
  switch (state) {
    case 1:
      return platform::WindowState::Minimized;
    case 2:
      return platform::WindowState::Maximized;
    default:
      return platform::WindowState::Normal;
  }
}

}  // namespace

fomMain::fomMain(ProgramArguments arguments, Date now, platform::RandomSource& random,
                 platform::FileAccess& files, platform::Clock* clock)
    : arguments_(std::move(arguments)),
      now_(now),
      random_(random),
      files_(files),
      clock_(clock),
      state_{},
      version_(random) {}

bool fomMain::Load(platform::FormHost& host) {
  host_ = &host;
  platform::Services& services = host.services();
  platform::Window& window = host.window();

  if (!arguments_.given) {
    services.ShowMessage(kNoArgumentsMessage, platform::MessageIcon::Warning);
    end_ = ProgramEnd::NoArguments;
    return false;
  }

  state_.graph.ViewDate = now_;

  const CommandLineArgs& args = arguments_.paths;
  state_.billingPath = args.billingPath;
  state_.settingsPath = IsSettingsFileName(args.settingsPath) ? args.settingsPath : std::string();
  state_.caption = MainCaption(state_.billingPath, !state_.settingsPath.empty());
  window.SetCaption(state_.caption);

  const std::vector<platform::Monitor> monitors = services.Monitors();
  Settings& settings = state_.settings;
  // The default size is the design's client area in the window's frame.
  const platform::Size defaultWindow = window.FramedSize({kMainClientWidth, kMainClientHeight});
  GetPara(settings, state_.settingsPath, DefaultScreen(monitors, defaultWindow));
  GraphState& graph = state_.graph;
  graph.PosMode = settings.PosMode;
  graph.axis.AxisMode = settings.AxisMode;
  graph.axis.AxisMins = settings.AxisMins;
  graph.axis.AxisOver = settings.AxisOver;
  graph.ViewMode = settings.ViewMode;
  graph.GrafType = settings.GrafType;

  window.SetPlacement(PlacementFromSettings(settings, monitors, defaultWindow));
  window.SetState(WindowStateFromSettings(settings.State));

  PutMinButton(host.control(kPicLeftButton), 0);
  PutMinButton(host.control(kPicRightButton), 2);
  PutMinButton(host.control(kPicPosOption), graph.PosMode != 0 ? 4 : 6);

  // Values with no item in their group check nothing.
  PopupMenuState& menu = state_.menu;
  PopupMenuState::CheckOnly(menu.axisMode, graph.axis.AxisMode);
  menu.axisOverChecked = graph.axis.AxisOver;
  menu.axisOverEnabled = graph.axis.AxisMode != 0;
  PopupMenuState::CheckOnly(menu.viewMode, graph.ViewMode);
  PopupMenuState::CheckOnly(menu.grafType, graph.GrafType);
  LoadAlerts();

  window.SetTopMost();

  reader_.emplace(readerMessages_, files_);
  indexTimer_ = services.CreateTimer([this] {
    if (reader_) reader_->cache().text->search().BuildIfRoom();
  });
  state_.live.today = now_;
  if (GetDat() < 0) {
    EmergencyStop();
    return false;
  }
  GrafView();
  StartLive();
  return true;
}

Status fomMain::GetDat() {
  // The reader exists from Load on; no view can change before that.
  if (!reader_) return kFailed;
  GraphState& graph = state_.graph;
  const bool present = files_.Probe(state_.billingPath).kind == platform::PathKind::kOrdinary;
  const Status status = graph.ViewMode != 0 ? GetMonthDat(graph.ViewDate, state_.billingPath, *reader_, graph.table)
                                            : GetYearDat(graph.ViewDate, state_.billingPath, *reader_, graph.table);
  if (status < 0) return status;
  state_.live.shownKey = LoadedFileKey(present, reader_->cache());
  if (indexTimer_) indexTimer_->Start(kIndexAfterMilliseconds);
  CheckAlerts();
  return status;
}

void fomMain::GrafView() {
  if (host_ == nullptr) return;
  ViewPanel panel = Panel();
  kovarine::GrafView(state_.graph, panel);
  state_.panelTexts = std::move(panel.texts);
  // A read-out from the records drawn before is stale; the next pointer move gives a new one, and
  // ↓ or ↑ walks the new records from an end.
  state_.readOut.clear();
  state_.walked.reset();
  if (state_.focus == MainFocus::Graph) state_.focus = MainFocus::Panel;
  TellAccessible();
}

ViewPanel fomMain::Panel() {
  return ViewPanel{host_->control(kPicView), host_->control(kPicGraf), host_->control(kPicPosOption)};
}

void fomMain::EmergencyStop() {
  end_ = ProgramEnd::EmergencyStop;
  StopLive();
  if (indexTimer_) indexTimer_->Stop();
  if (host_ != nullptr) host_->services().EndProgram();
}

void fomMain::Unload() {
  // Only a running window closes: after an emergency stop nothing may be written, and a second
  // unload must not write again.
  if (!Running()) return;
  StopLive();
  if (indexTimer_) indexTimer_->Stop();
  if (state_.settingsPath.empty()) {
    end_ = ProgramEnd::Closed;
    return;
  }

  const GraphState& graph = state_.graph;
  Settings& settings = state_.settings;
  // The six options as read at the start, still in settings until the lines below.
  const Settings atStart = settings;
  settings.PosMode = graph.PosMode;
  settings.AxisMode = graph.axis.AxisMode;
  settings.AxisMins = graph.axis.AxisMins;
  settings.AxisOver = graph.axis.AxisOver;
  settings.ViewMode = graph.ViewMode;
  settings.GrafType = graph.GrafType;

  platform::Window& window = host_->window();
  const auto closingState = static_cast<std::int32_t>(window.State());
  // The placement is that of the restored window, whatever state the window closes in.
  window.SetState(platform::WindowState::Normal);
  const platform::Placement placement = window.GetPlacement();
  window.Hide();
  // A settings file that cannot be written never keeps the window from closing; PutPara leaves
  // the old file as it was.
  const WindowPlacement captured{closingState, static_cast<double>(placement.left),
                                 static_cast<double>(placement.top), static_cast<double>(placement.width),
                                 static_cast<double>(placement.height)};
  // Another meter on this settings file may have saved an option since this one started: it is
  // kept unless this meter changed that option too. Read and written under the folder's lock.
  static_cast<void>(platform::MakeDirPath(platform::DirPart(state_.settingsPath)));
  const auto lock = LockSettingsFolder(state_.settingsPath, platform::RealFileWriter());
  KeepOptionsChangedElsewhere(settings, atStart, SettingsOnDisk(atStart, state_.settingsPath, files_));
  (void)CloseCapture(settings, state_.settingsPath, captured);
  end_ = ProgramEnd::Closed;
}

}  // namespace kovarine
