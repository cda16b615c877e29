// fomMain's start-up (Form_Load): the command line, the settings, the window's place and state,
// the buttons and menu checks, the first load and drawing, and the live view's start.
#include "app/fom_main.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/window_placement.h"
#include "platform/services.h"
#include "resources/button_frames.h"
#include "settings/settings_reader.h"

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
  AfterLoad();
  GrafView();
  StartLive();
  return true;
}

}  // namespace kovarine
