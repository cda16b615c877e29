// Writing the settings file: its exact text and PutPara, which replaces the file whole.
#pragma once

#include <string>
#include <string_view>

#include "base/status.h"
#include "platform/file_writer.h"
#include "settings/settings.h"

namespace kovarine {

// The twelve ASCII lines of the settings file, each ended by CR LF: "[Settings]", then
// "Key=value" for the eleven keys; integers in plain decimal, AxisOver as "True" or "False".
std::string FormatSettings(const Settings& settings);

// Writes the settings file at settingsPath (UTF-8). An empty path writes nothing and is kDone.
// Missing folders along the path are created first. The file is replaced whole and durably
// (ReplaceFileBytes): the new bytes go to a temporary file beside it that is then renamed over
// it, so on any failure the old file stays as it was and kFailed is returned. Never throws;
// shows no message.
Status PutPara(const Settings& settings, std::string_view settingsPath);
// The same through the given file system.
Status PutPara(const Settings& settings, std::string_view settingsPath, platform::FileWriter& files);

}  // namespace kovarine
