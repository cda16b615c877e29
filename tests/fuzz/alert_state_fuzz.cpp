// Fuzz entry for the alert file: any bytes must parse without fault; the text written from what
// was parsed must read back to the same state and be written again byte for byte; and the state
// built from the bytes as entries (any month, plan and alerts) must come back as its writable
// part, one entry per month and plan.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/alert_state.h"

namespace {

using kovarine::AlertState;
using kovarine::FiredAlerts;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Entries made from the bytes: each 0 byte ends a plan, the byte after it gives the alerts and
// the month (1 to 12 of 2000, or a month text no file holds).
AlertState EntriesOf(std::string_view bytes) {
  AlertState state;
  state.enabled = !bytes.empty() && (bytes.front() & 1) != 0;
  std::string plan;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\0' || i + 1 == bytes.size()) {
      plan += bytes[i];
      continue;
    }
    const auto code = static_cast<unsigned char>(bytes[++i]);
    const unsigned month = code % 13;
    std::string monthText = month == 0 ? "2000-1" : "2000-" + std::string(month < 10 ? "0" : "") + std::to_string(month);
    state.fired.push_back(FiredAlerts{std::move(monthText), plan, static_cast<unsigned>(code) >> 4U});
    plan.clear();
  }
  return state;
}

bool Writable(const FiredAlerts& entry) {
  return entry.month.size() == 7 && !entry.plan.empty() && entry.plan.find('\n') == std::string::npos &&
         (entry.alerts & 15U) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const AlertState parsed = kovarine::ParseAlertState(bytes);
  const std::string text = kovarine::FormatAlertState(parsed);
  Require(kovarine::ParseAlertState(text) == parsed);
  Require(kovarine::FormatAlertState(kovarine::ParseAlertState(text)) == text);

  const AlertState built = EntriesOf(bytes);
  const AlertState readBack = kovarine::ParseAlertState(kovarine::FormatAlertState(built));
  Require(readBack.enabled == built.enabled);
  // Every writable entry's known alerts stand in the one entry of its month and plan.
  for (const FiredAlerts& entry : built.fired) {
    if (!Writable(entry)) continue;
    std::size_t matches = 0;
    for (const FiredAlerts& back : readBack.fired) {
      if (back.month != entry.month || back.plan != entry.plan) continue;
      ++matches;
      Require((back.alerts & entry.alerts & 15U) == (entry.alerts & 15U));
    }
    Require(matches == 1);
  }
  // And nothing else comes back.
  for (const FiredAlerts& back : readBack.fired) {
    unsigned alerts = 0;
    for (const FiredAlerts& entry : built.fired) {
      if (Writable(entry) && entry.month == back.month && entry.plan == back.plan) alerts |= entry.alerts & 15U;
    }
    Require(alerts == back.alerts);
  }
  return 0;
}
