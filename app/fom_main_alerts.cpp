// fomMain's plan alerts: their state beside the settings file, the look at the running month
// after each read of the billing file, and the menu item that turns them off and on.
#include "app/fom_main.h"

#include <utility>

#include "app/plan_alerts.h"
#include "billing/loaders.h"
#include "platform/services.h"

namespace kovarine {

void fomMain::LoadAlerts() {
  // Without a settings path the alerts live in memory only, on, for this run.
  state_.alertsPath = AlertStatePath(state_.settingsPath);
  state_.alerts = GetAlertState(state_.alertsPath, files_);
  state_.menu.alertsChecked = state_.alerts.enabled;
}

void fomMain::SaveAlerts() {
  // A file that cannot be written keeps the state in memory for this run: the meter goes on, and
  // the next run may show an alert again.
  static_cast<void>(PutAlertState(state_.alerts, state_.alertsPath, platform::RealFileWriter()));
}

void fomMain::CheckAlerts() {
  if (host_ == nullptr || !reader_ || !state_.alerts.enabled) return;
  const Date month = FirstOfMonth(Today());
  const std::pair<FileKey, Date> looking{state_.live.shownKey, month};
  if (state_.alertsLooked == looking) return;
  RecordTable table;
  // The text comes from the reader's cache, just read for the view; quiet as the caller was (a
  // refresh is quiet already).
  const bool wasQuiet = std::exchange(readerMessages_.quiet, true);
  const Status status = GetMonthDat(month, state_.billingPath, *reader_, table);
  readerMessages_.quiet = wasQuiet;
  if (status < 0) return;
  state_.alertsLooked = looking;
  const std::optional<PlanUsage> usage =
      MeasurePlanUsage(ValidRecords(table), table.ResultFlg, MonthDays(month.year, month.month));
  if (!usage) return;
  const AlertCheck check = CheckPlanAlerts(state_.alerts, month, *usage);
  if (check.stateChanged) SaveAlerts();
  if (check.notification) host_->services().Notify(*check.notification);
}

void fomMain::AlertsCommand() {
  state_.alerts.enabled = !state_.alerts.enabled;
  state_.menu.alertsChecked = state_.alerts.enabled;
  SaveAlerts();
  state_.alertsLooked.reset();
  CheckAlerts();
}

}  // namespace kovarine
