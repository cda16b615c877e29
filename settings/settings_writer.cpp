#include "settings/settings_writer.h"

#include "platform/codepage.h"
#include "platform/file_system.h"
#include "settings/file_replace.h"

namespace kovarine {
namespace {

void AppendLine(std::string& text, std::string_view key, std::string_view value) {
  text.append(key);
  text.push_back('=');
  text.append(value);
  text.append("\r\n");
}

}  // namespace

std::string FormatSettings(const Settings& settings) {
  std::string text = "[Settings]\r\n";
  AppendLine(text, "State", std::to_string(settings.State));
  AppendLine(text, "Left", std::to_string(settings.Left));
  AppendLine(text, "Top", std::to_string(settings.Top));
  AppendLine(text, "Width", std::to_string(settings.Width));
  AppendLine(text, "Height", std::to_string(settings.Height));
  AppendLine(text, "PosMode", std::to_string(settings.PosMode));
  AppendLine(text, "AxisMode", std::to_string(settings.AxisMode));
  AppendLine(text, "AxisMins", std::to_string(settings.AxisMins));
  AppendLine(text, "AxisOver", settings.AxisOver ? "True" : "False");
  AppendLine(text, "ViewMode", std::to_string(settings.ViewMode));
  AppendLine(text, "GrafType", std::to_string(settings.GrafType));
  return text;
}

Status PutPara(const Settings& settings, std::string_view settingsPath) {
  return PutPara(settings, settingsPath, platform::RealFileWriter());
}

Status PutPara(const Settings& settings, std::string_view settingsPath, platform::FileWriter& files) {
  if (settingsPath.empty()) return kDone;
  try {
    // The text is ASCII, so its cp932 bytes are the same; the conversion keeps that explicit.
    const std::string bytes = platform::EncodeCp932(FormatSettings(settings));
    // A folder that cannot be created shows up as a failure to write the file.
    static_cast<void>(platform::MakeDirPath(platform::DirPart(settingsPath)));
    return ReplaceFileBytes(files, settingsPath, bytes);
  } catch (...) {
    return kFailed;
  }
}

}  // namespace kovarine
