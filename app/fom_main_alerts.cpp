// fomMain's plan alerts: their state beside the settings file, the look at the running month
// after each read of the billing file, and the menu item that turns them off and on.
#include "app/fom_main.h"

#include <functional>
#include <optional>
#include <utility>

#include "app/plan_alerts.h"
#include "billing/loaders.h"
#include "platform/services.h"
#include "settings/shared_settings.h"

namespace kovarine {

void fomMain::LoadAlerts() {
  // Without a settings path the alerts live in memory only, on, for this run.
  state_.alertsPath = AlertStatePath(state_.settingsPath);
  state_.alerts = GetAlertState(state_.alertsPath, files_);
  state_.menu.alertsChecked = state_.alerts.enabled;
}

void fomMain::ChangeAlerts(const std::function<bool(AlertState&)>& change) {
  if (state_.alertsPath.empty()) {
    static_cast<void>(change(state_.alerts));
  } else {
    // On the file as it stands now, under the lock another meter on this folder takes too: what
    // that meter saved (the alerts turned off, an alert shown) is this meter's from here on.
    AlertUpdate update = UpdateAlertState(state_.alertsPath, files_, platform::RealFileWriter(), change);
    state_.alerts = std::move(update.state);
    // A file that cannot be written keeps the state in memory for the rest of this run: the meter
    // goes on, and the next run may show an alert again.
    if (update.saved == kFailed) state_.alertsPath.clear();
  }
  state_.menu.alertsChecked = state_.alerts.enabled;
}

void fomMain::CheckAlerts() {
  if (host_ == nullptr || !reader_) return;
  // Without a file nothing else can turn them on again.
  if (state_.alertsPath.empty() && !state_.alerts.enabled) return;
  const Date month = FirstOfMonth(Today());
  const std::pair<FileKey, Date> looking{state_.live.shownKey, month};
  if (state_.alertsLooked == looking) return;
  RecordTable table;
  // The text comes from the reader's cache, just read for the view; a read that fails here says
  // nothing.
  const bool wasQuiet = std::exchange(readerMessages_.quiet, true);
  const Status status = GetMonthDat(month, state_.billingPath, *reader_, table);
  readerMessages_.quiet = wasQuiet;
  if (status < 0) return;
  state_.alertsLooked = looking;
  const std::optional<PlanUsage> usage =
      MeasurePlanUsage(ValidRecords(table), table.ResultFlg, MonthDays(month.year, month.month));
  if (!usage) return;
  std::optional<platform::Notification> notification;
  ChangeAlerts([&](AlertState& alerts) {
    AlertCheck check = CheckPlanAlerts(alerts, month, *usage);
    notification = std::move(check.notification);
    return check.stateChanged;
  });
  // Shown once the file says so: another meter that looks now finds it shown.
  if (notification) host_->services().Notify(*notification);
}

void fomMain::AlertsCommand() {
  // The opposite of what the menu showed, whatever another meter saved meanwhile.
  const bool enable = !state_.alerts.enabled;
  ChangeAlerts([enable](AlertState& alerts) {
    alerts.enabled = enable;
    return true;
  });
  state_.alertsLooked.reset();
  CheckAlerts();
}

}  // namespace kovarine
