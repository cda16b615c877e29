#include "settings/shared_settings.h"

#include <optional>

#include "platform/file_system.h"
#include "settings/file_start.h"
#include "settings/settings_reader.h"

namespace kovarine {

std::string SiblingPath(std::string_view path, std::string_view name) {
  if (path.empty()) return {};
  // The folder part by the system's own rule, separator included.
  std::string sibling(path.substr(0, platform::NameStart(path)));
  sibling += name;
  return sibling;
}

std::unique_ptr<platform::HeldLock> LockSettingsFolder(std::string_view path, platform::FileWriter& files) {
  if (path.empty()) return nullptr;
  return files.Lock(SiblingPath(path, kLockFileName));
}

AlertUpdate UpdateAlertState(std::string_view path, platform::FileAccess& reader, platform::FileWriter& writer,
                             const std::function<bool(AlertState&)>& change) {
  const std::unique_ptr<platform::HeldLock> lock = LockSettingsFolder(path, writer);
  AlertUpdate update{GetAlertState(path, reader), kDone};
  if (change(update.state)) update.saved = PutAlertState(update.state, path, writer);
  return update;
}

void KeepOptionsChangedElsewhere(Settings& closing, const Settings& atStart, const Settings& onDisk) {
  const auto keep = [&](auto Settings::*field) {
    if (closing.*field == atStart.*field && onDisk.*field != atStart.*field) closing.*field = onDisk.*field;
  };
  keep(&Settings::PosMode);
  keep(&Settings::AxisMode);
  keep(&Settings::AxisMins);
  keep(&Settings::AxisOver);
  keep(&Settings::ViewMode);
  keep(&Settings::GrafType);
}

Settings SettingsOnDisk(const Settings& atStart, std::string_view path, platform::FileAccess& files) {
  Settings onDisk = atStart;
  try {
    const std::optional<FileStart> start = ReadFileStart(files, path, kSettingsReadLimit);
    if (start) ParseSettingsBytes(start->bytes, onDisk, start->whole);
  } catch (...) {
    return atStart;
  }
  return onDisk;
}

}  // namespace kovarine
