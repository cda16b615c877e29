#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/fom_main.h"
#include "platform/file_system.h"

namespace kovarine {
namespace {

constexpr std::string_view kHelpFileName = "Kovarine.txt";
constexpr std::string_view kHelpMissing = "付属の Kovarine.txt を読んで下さい。";

// The help text's path in the program's folder. A folder that already ends in a separator (the
// root of a drive) gets no second one.
std::string HelpPath(std::string folder) {
  if (!folder.empty() && !platform::IsPathSeparator(folder.back())) folder += platform::kPathSeparator;
  folder += kHelpFileName;
  return folder;
}

}  // namespace

void fomMain::ShowPopupMenu(platform::PictureControl* at) {
  if (host_ == nullptr) return;
  if (std::exchange(state_.focus, MainFocus::Panel) != MainFocus::Panel) TellAccessible();
  // The check of 料金制度の通知 as the alert file says now: another meter on the folder may have
  // turned the alerts off or on.
  if (!state_.alertsPath.empty()) {
    state_.alerts = GetAlertState(state_.alertsPath, files_);
    state_.menu.alertsChecked = state_.alerts.enabled;
  }
  std::optional<int> chosen;
  {
    const NestedLoop menuLoop(*this);
    platform::Services& services = host_->services();
    chosen = at != nullptr ? services.ShowPopupMenuAt(BuildPopupMenu(state_.menu), *at)
                           : services.ShowPopupMenu(BuildPopupMenu(state_.menu));
  }
  if (!chosen) return;
  const int id = *chosen;
  if (id >= kMenuViewMode && id < kMenuViewMode + 2) {
    ViewCommand(id - kMenuViewMode);
  } else if (id >= kMenuAxisMode && id < kMenuAxisMode + 3) {
    AxisModeCommand(id - kMenuAxisMode);
  } else if (id == kMenuAxisOverFlg) {
    AxisOverCommand();
  } else if (id >= kMenuGrafType && id < kMenuGrafType + 2) {
    GrafTypeCommand(id - kMenuGrafType);
  } else if (id == kMenuHelp) {
    HelpCommand();
  } else if (id == kMenuVersion) {
    VersionCommand();
  } else if (id == kMenuAlerts) {
    AlertsCommand();
  }
}

void fomMain::ViewCommand(int index) {
  PopupMenuState::CheckOnly(state_.menu.viewMode, index);
  state_.graph.ViewMode = index;
  // A file that cannot be read has shown its message and left no records; the view then shows
  // its no-data text and the program goes on (unlike a step, which ends it).
  if (GetDat() >= 0) AfterLoad();
  GrafView();
}

void fomMain::AxisModeCommand(int index) {
  AxisSettings& axis = state_.graph.axis;
  if (index == 2) {
    if (host_ == nullptr) return;
    std::int32_t mins = 0;
    {
      const NestedLoop dialogLoop(*this);
      mins = minsSet_.Edit(host_->services(), axis.AxisMins);
    }
    if (mins < 0) return;  // cancelled: mode, maximum, checks and view stay as they were
    axis.AxisMins = mins;
  }
  PopupMenuState::CheckOnly(state_.menu.axisMode, index);
  axis.AxisMode = index;
  // The fall-back only means something for a plan or fixed maximum; its check mark stays.
  state_.menu.axisOverEnabled = index != 0;
  GrafView();
}

void fomMain::AxisOverCommand() {
  AxisSettings& axis = state_.graph.axis;
  axis.AxisOver = !axis.AxisOver;
  state_.menu.axisOverChecked = axis.AxisOver;
  GrafView();
}

void fomMain::GrafTypeCommand(int index) {
  PopupMenuState::CheckOnly(state_.menu.grafType, index);
  state_.graph.GrafType = index;
  GrafView();
}

void fomMain::HelpCommand() {
  if (host_ == nullptr) return;
  platform::Services& services = host_->services();
  // The first data folder that holds the help text; a hidden or system file counts as missing.
  for (const std::string& folder : services.DataFolders()) {
    const std::string path = HelpPath(folder);
    if (!files_.IsOrdinaryFile(path)) continue;
    // The viewer is not waited for. Its failure may be told after this window has closed.
    services.OpenHelpDocument(path, [this, alive = std::weak_ptr<const bool>(alive_)] {
      if (!alive.expired()) ShowHelpMissing();
    });
    return;
  }
  ShowHelpMissing();
}

void fomMain::ShowHelpMissing() {
  if (!Running()) return;
  const NestedLoop messageLoop(*this);
  host_->services().ShowMessage(kHelpMissing, platform::MessageIcon::Information);
}

void fomMain::VersionCommand() {
  if (host_ == nullptr) return;
  const NestedLoop dialogLoop(*this);
  version_.Show(host_->services());
}

}  // namespace kovarine
