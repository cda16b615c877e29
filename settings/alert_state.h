// What the meter's plan alerts remember from one run to the next: whether they are on, and which
// of them the running month has shown for which plan. It lives in a small file of its own beside
// the settings file, "Kovarine.alerts", so that Kovarine.ini keeps its twelve lines.
//
// The file is UTF-8 text, one item a line, each line ended by CR LF as written (read as
// settings/text_lines.h says: LF alone, a byte order mark and a last line without an end too):
//   alerts on|off
//   fired YYYY-MM LIST PLAN
// LIST names the alerts shown, comma-separated, from 80, 90, 100 (per cent of the plan reached)
// and pace (the projection over the plan); PLAN is the rest of the line, the plan text as the
// billing file gives it, a CR in it included (the line's own end is CR LF, so a plan that ends in
// CR reads back whole). Lines of any other form are skipped; lines of one month and plan add up.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "platform/file_access.h"
#include "platform/file_writer.h"

namespace kovarine {

// The alerts, one bit each.
inline constexpr unsigned kAlert80 = 1U;    // the usage reached 80 % of the plan
inline constexpr unsigned kAlert90 = 2U;    // 90 %
inline constexpr unsigned kAlert100 = 4U;   // all of it
inline constexpr unsigned kAlertPace = 8U;  // the projection lies over the plan

// The alerts one month has shown for one plan.
struct FiredAlerts {
  std::string month;    // "YYYY-MM"
  std::string plan;     // the plan text, never empty
  unsigned alerts = 0;  // kAlert… bits
  friend bool operator==(const FiredAlerts&, const FiredAlerts&) = default;
};

struct AlertState {
  bool enabled = true;
  std::vector<FiredAlerts> fired;
  friend bool operator==(const AlertState&, const AlertState&) = default;
};

// The alert file of a settings file: the settings path with its file name replaced by
// "Kovarine.alerts" (the same folder, its separator kept). Empty for an empty settings path.
std::string AlertStatePath(std::string_view settingsPath);

// The file's text for the state: the "alerts" line, then one "fired" line per month and plan, in
// the order each first stands in the state, with the alerts of all its entries. An entry that
// cannot read back as it is (no month, an empty plan or one with an LF in it, no known alert)
// is not written.
std::string FormatAlertState(const AlertState& state);

// The state a file's bytes give, over the defaults (on, nothing shown); the entries of one month
// and plan are one. `whole`: the bytes are the whole file (its last line counts without an end).
AlertState ParseAlertState(std::string_view bytes, bool whole = true);

// GetAlertState reads no more than this many bytes from the start of the file, once: a line that
// ends beyond them, or that the limit cuts, is not there. A month's line is some 40 bytes.
inline constexpr std::size_t kAlertStateReadLimit = 64 * 1024;

// The state in the file at path (UTF-8), read up to kAlertStateReadLimit bytes; the defaults when
// the path is empty or the file is missing, empty or cannot be read. Never throws.
AlertState GetAlertState(std::string_view path, platform::FileAccess& files);

// Writes the state to path the way the settings file is written: the missing folders first, then
// the file replaced whole and durably (ReplaceFileBytes), so that on any failure the old file is
// as it was and kFailed comes back. An empty path writes nothing and is kDone. Never throws.
Status PutAlertState(const AlertState& state, std::string_view path, platform::FileWriter& files);

}  // namespace kovarine
