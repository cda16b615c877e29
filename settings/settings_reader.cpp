#include "settings/settings_reader.h"

#include <array>
#include <optional>
#include <string>

#include "base/text.h"
#include "platform/codepage.h"
#include "settings/file_start.h"
#include "settings/setting_values.h"
#include "settings/text_lines.h"

namespace kovarine {
namespace {

// One key of the [Settings] section and the field it fills: an integer field or the truth field.
struct KeyEntry {
  std::string_view key;
  std::int32_t Settings::*integerField;
  bool Settings::*truthField;
};

// The keys in the order in which a line is tested against them.
constexpr std::array<KeyEntry, 11> kKeys{{
    {"State=", &Settings::State, nullptr},
    {"Left=", &Settings::Left, nullptr},
    {"Top=", &Settings::Top, nullptr},
    {"Width=", &Settings::Width, nullptr},
    {"Height=", &Settings::Height, nullptr},
    {"PosMode=", &Settings::PosMode, nullptr},
    {"AxisMode=", &Settings::AxisMode, nullptr},
    {"AxisMins=", &Settings::AxisMins, nullptr},
    {"AxisOver=", nullptr, &Settings::AxisOver},
    {"ViewMode=", &Settings::ViewMode, nullptr},
    {"GrafType=", &Settings::GrafType, nullptr},
}};

void ApplySettingLine(std::string_view line, Settings& settings) {
  for (const KeyEntry& entry : kKeys) {
    if (!StartsWithIgnoreCase(line, entry.key)) continue;
    const std::string_view value = line.substr(entry.key.size());
    if (entry.integerField != nullptr) {
      if (const auto number = ParseSettingInteger(value)) settings.*entry.integerField = *number;
    } else if (const auto truth = ParseSettingTruth(value)) {
      settings.*entry.truthField = *truth;
    }
    return;
  }
}

}  // namespace

void ParseSettingsBytes(std::string_view bytes, Settings& settings, bool whole) {
  bool inSettings = false;
  for (const std::string_view bytesOfLine : TextLines(bytes, whole)) {
    const std::string line = platform::DecodeCp932(bytesOfLine);
    if (!line.empty() && line.front() == '[') {
      inSettings = EqualsIgnoreCase(line, "[Settings]");
    } else if (inSettings) {
      ApplySettingLine(line, settings);
    }
  }
}

void GetPara(Settings& settings, std::string_view settingsPath, ScreenSize screen) {
  GetPara(settings, settingsPath, screen, platform::RealFileAccess());
}

void GetPara(Settings& settings, std::string_view settingsPath, ScreenSize screen,
             platform::FileAccess& files) {
  RegDatInit(settings, screen);
  try {
    const std::optional<FileStart> start = ReadFileStart(files, settingsPath, kSettingsReadLimit);
    if (start) ParseSettingsBytes(start->bytes, settings, start->whole);
  } catch (...) {
    // Reading the settings must never stop the start-up: fall back to the defaults.
    RegDatInit(settings, screen);
  }
}

}  // namespace kovarine
