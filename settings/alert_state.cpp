#include "settings/alert_state.h"

#include <cstddef>
#include <optional>

#include "platform/file_system.h"
#include "settings/file_replace.h"
#include "settings/file_start.h"

namespace kovarine {
namespace {

constexpr std::string_view kFileName = "Kovarine.alerts";

struct AlertName {
  unsigned bit;
  std::string_view name;
};
constexpr AlertName kAlertNames[] = {{kAlert80, "80"}, {kAlert90, "90"}, {kAlert100, "100"}, {kAlertPace, "pace"}};

std::string AlertList(unsigned alerts) {
  std::string list;
  for (const AlertName& alert : kAlertNames) {
    if ((alerts & alert.bit) == 0) continue;
    if (!list.empty()) list += ',';
    list += alert.name;
  }
  return list;
}

// The bits of a comma-separated list; nothing when a name is unknown or the list is empty.
std::optional<unsigned> ParseAlertList(std::string_view list) {
  unsigned alerts = 0;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    bool known = false;
    for (const AlertName& alert : kAlertNames) {
      if (alert.name == name) {
        alerts |= alert.bit;
        known = true;
      }
    }
    if (!known) return std::nullopt;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
    if (list.empty()) return std::nullopt;
  }
  if (alerts == 0) return std::nullopt;
  return alerts;
}

bool IsMonth(std::string_view text) {
  if (text.size() != 7 || text[4] != '-') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != 4 && (text[i] < '0' || text[i] > '9')) return false;
  }
  const int month = (text[5] - '0') * 10 + (text[6] - '0');
  return month >= 1 && month <= 12;
}

// The words of "fired MONTH LIST PLAN", the plan being the whole rest; nothing for another form.
std::optional<FiredAlerts> ParseFired(std::string_view line) {
  constexpr std::string_view kFired = "fired ";
  if (!line.starts_with(kFired)) return std::nullopt;
  line.remove_prefix(kFired.size());
  const std::size_t monthEnd = line.find(' ');
  if (monthEnd == std::string_view::npos) return std::nullopt;
  const std::string_view month = line.substr(0, monthEnd);
  const std::size_t listEnd = line.find(' ', monthEnd + 1);
  if (listEnd == std::string_view::npos) return std::nullopt;
  const std::optional<unsigned> alerts = ParseAlertList(line.substr(monthEnd + 1, listEnd - monthEnd - 1));
  const std::string_view plan = line.substr(listEnd + 1);
  if (!IsMonth(month) || !alerts || plan.empty()) return std::nullopt;
  return FiredAlerts{std::string(month), std::string(plan), *alerts};
}

}  // namespace

std::string AlertStatePath(std::string_view settingsPath) {
  if (settingsPath.empty()) return {};
  const std::size_t separator = settingsPath.find_last_of("\\/:");
  std::string path(separator == std::string_view::npos ? std::string_view() : settingsPath.substr(0, separator + 1));
  path += kFileName;
  return path;
}

std::string FormatAlertState(const AlertState& state) {
  std::string text = state.enabled ? "alerts on\n" : "alerts off\n";
  for (const FiredAlerts& entry : state.fired) {
    if (entry.alerts == 0 || entry.plan.empty()) continue;
    text += "fired " + entry.month + " " + AlertList(entry.alerts) + " " + entry.plan + "\n";
  }
  return text;
}

AlertState ParseAlertState(std::string_view bytes) {
  AlertState state;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line == "alerts on") {
      state.enabled = true;
    } else if (line == "alerts off") {
      state.enabled = false;
    } else if (std::optional<FiredAlerts> fired = ParseFired(line)) {
      state.fired.push_back(std::move(*fired));
    }
  }
  return state;
}

AlertState GetAlertState(std::string_view path, platform::FileAccess& files) {
  try {
    std::optional<std::string> bytes = ReadFileStart(files, path, kAlertStateReadLimit + 1);
    if (!bytes) return {};
    // Past the limit only the whole lines within it count.
    if (bytes->size() > kAlertStateReadLimit) {
      const std::size_t lastEnd = bytes->find_last_of('\n', kAlertStateReadLimit - 1);
      bytes->resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    return ParseAlertState(*bytes);
  } catch (...) {
    return {};
  }
}

Status PutAlertState(const AlertState& state, std::string_view path, platform::FileWriter& files) {
  if (path.empty()) return kDone;
  try {
    // A folder that cannot be created shows up as a failure to write the file.
    static_cast<void>(platform::MakeDirPath(platform::DirPart(path)));
    return ReplaceFileBytes(files, path, FormatAlertState(state));
  } catch (...) {
    return kFailed;
  }
}

}  // namespace kovarine
