// fomMain's two ends: the closing step (Unload), which writes the settings, and the emergency
// stop, which ends the program at once and writes nothing.
#include "app/fom_main.h"

#include <cstdint>

#include "platform/file_system.h"
#include "platform/services.h"
#include "settings/closing_capture.h"
#include "settings/shared_settings.h"

namespace kovarine {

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
