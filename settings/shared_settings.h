// What two meters on one settings folder do to each other's files: every change of
// Kovarine.alerts and every closing write of Kovarine.ini is made under one lock file beside them
// (Kovarine.lock), on what the file holds at that moment, so that a choice one meter saved is
// never undone by another and an alert is marked shown once; at closing a meter keeps the view
// options another meter saved since it started, unless it changed them itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/status.h"
#include "platform/file_access.h"
#include "platform/file_writer.h"
#include "settings/alert_state.h"
#include "settings/settings.h"

namespace kovarine {

inline constexpr std::string_view kLockFileName = "Kovarine.lock";

// The file called `name` beside the file at path: path with its file name replaced (the same
// folder, its separator kept; a bare name gives the bare `name`). Empty for an empty path.
std::string SiblingPath(std::string_view path, std::string_view name);

// Holds the lock of the folder of path (the settings file or the alert file beside it) until
// destroyed, waiting while another meter holds it; made in that folder, empty, when missing.
// Nothing when path is empty or the lock cannot be taken (no folder yet, a read-only one): the
// caller then goes on without.
std::unique_ptr<platform::HeldLock> LockSettingsFolder(std::string_view path, platform::FileWriter& files);

struct AlertUpdate {
  AlertState state;    // the state as the file held it, with the change applied
  Status saved = kDone;  // kFailed when the change was to be written and could not be
};

// Under the lock of its folder: the alert file at path as it stands now (GetAlertState), handed
// to `change`, which answers whether it changed it; a changed state is written back
// (PutAlertState) before the lock goes. An empty path changes the defaults and writes nothing.
AlertUpdate UpdateAlertState(std::string_view path, platform::FileAccess& reader, platform::FileWriter& writer,
                             const std::function<bool(AlertState&)>& change);

// The six view options (PosMode, AxisMode, AxisMins, AxisOver, ViewMode, GrafType) that the
// closing meter left as they were at its start, but that the file now holds otherwise, take the
// file's value: another meter changed them since. An option the closing meter changed, and the
// state, place and size, stay the closing meter's.
void KeepOptionsChangedElsewhere(Settings& closing, const Settings& atStart, const Settings& onDisk);

// The settings the file at path holds now, over `atStart` for the fields it does not give (read
// as GetPara reads). atStart itself when the path is empty or the file is missing or unreadable.
Settings SettingsOnDisk(const Settings& atStart, std::string_view path, platform::FileAccess& files);

}  // namespace kovarine
