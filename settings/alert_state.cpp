#include "settings/alert_state.h"

#include <cstddef>
#include <optional>

#include "platform/file_system.h"
#include "settings/file_replace.h"
#include "settings/file_start.h"
#include "settings/shared_settings.h"
#include "settings/text_lines.h"

namespace kovarine {
namespace {

constexpr std::string_view kFileName = "Kovarine.alerts";

struct AlertName {
  unsigned bit;
  std::string_view name;
};
constexpr unsigned kAllAlerts = kAlert80 | kAlert90 | kAlert100 | kAlertPace;
// The order here is the order in a written list: bits 1 and 8 give "80,pace". Reading accepts any
// order. A name must contain neither a comma nor a space, since these end a name and the list.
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
    // Without a comma, find gives npos and substr takes the whole rest as the last name.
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
    // A trailing comma, as in "80,", spoils the list; an empty name in the middle, as in "80,,90",
    // already fails as unknown. Repeated names are harmless, since their bits are only or-ed.
    if (list.empty()) return std::nullopt;
  }
  if (alerts == 0) return std::nullopt;
  return alerts;
}

bool IsMonth(std::string_view text) {
  // The length is tested first, so the fixed indexes below stay within the text.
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
  // Only the first two spaces after "fired " separate fields, so the plan may contain spaces of
  // its own.
  const std::size_t listEnd = line.find(' ', monthEnd + 1);
  if (listEnd == std::string_view::npos) return std::nullopt;
  const std::optional<unsigned> alerts = ParseAlertList(line.substr(monthEnd + 1, listEnd - monthEnd - 1));
  const std::string_view plan = line.substr(listEnd + 1);
  if (!IsMonth(month) || !alerts || plan.empty()) return std::nullopt;
  return FiredAlerts{std::string(month), std::string(plan), *alerts};
}

// Whether the entry has a line of its own that reads back as it is: a month, a plan without a
// line end in it, and a known alert.
bool IsWritable(const FiredAlerts& entry) {
  return IsMonth(entry.month) && !entry.plan.empty() && entry.plan.find('\n') == std::string::npos &&
         (entry.alerts & kAllAlerts) != 0;
}

// Adds the entry's known alerts to the list's entry of the same month and plan, or as a new one.
void AddFired(std::vector<FiredAlerts>& fired, const FiredAlerts& entry) {
  const unsigned alerts = entry.alerts & kAllAlerts;
  for (FiredAlerts& existing : fired) {
    if (existing.month == entry.month && existing.plan == entry.plan) {
      existing.alerts |= alerts;
      return;
    }
  }
  fired.push_back(FiredAlerts{entry.month, entry.plan, alerts});
}

}  // namespace

std::string AlertStatePath(std::string_view settingsPath) { return SiblingPath(settingsPath, kFileName); }

std::string FormatAlertState(const AlertState& state) {
  constexpr std::string_view kLineEnd = "\r\n";
  std::string text = state.enabled ? "alerts on" : "alerts off";
  text += kLineEnd;
  std::vector<FiredAlerts> lines;
  for (const FiredAlerts& entry : state.fired) {
    if (!IsWritable(entry)) continue;
    AddFired(lines, entry);
  }
  for (const FiredAlerts& entry : lines) {
    text += "fired " + entry.month + " " + AlertList(entry.alerts) + " " + entry.plan;
    text += kLineEnd;
  }
  return text;
}

AlertState ParseAlertState(std::string_view bytes, bool whole) {
  AlertState state;
  for (const std::string_view line : TextLines(bytes, whole)) {
    if (line == "alerts on") {
      state.enabled = true;
    } else if (line == "alerts off") {
      state.enabled = false;
    } else if (std::optional<FiredAlerts> fired = ParseFired(line)) {
      AddFired(state.fired, *fired);
    }
  }
  return state;
}

AlertState GetAlertState(std::string_view path, platform::FileAccess& files) {
  try {
    const std::optional<FileStart> start = ReadFileStart(files, path, kAlertStateReadLimit);
    if (!start) return {};
    return ParseAlertState(start->bytes, start->whole);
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
