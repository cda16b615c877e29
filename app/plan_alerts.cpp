#include "app/plan_alerts.h"

#include <algorithm>
#include <string>

#include "base/date.h"
#include "base/minutes_text.h"

namespace kovarine {
namespace {

// The alerts from the weightiest down, with their titles.
struct AlertTitle {
  unsigned alert;
  const char* title;
};
constexpr AlertTitle kAlertTitles[] = {
    {kAlert100, "利用時間が料金制度の時間に達しました"},
    {kAlertPace, "このままでは料金制度の時間を超えます"},
    {kAlert90, "利用時間が料金制度の90%に達しました"},
    {kAlert80, "利用時間が料金制度の80%に達しました"},
};

std::string Number(long long value) { return std::to_string(value); }

}  // namespace

unsigned DueAlerts(const PlanUsage& usage) {
  unsigned due = 0;
  // The three thresholds are tested independently, so a first look at 95% sets both the 80 and the
  // 90 bit.
  if (ReachesPercent(usage.usage, 80, usage.planMinutes)) due |= kAlert80;
  if (ReachesPercent(usage.usage, 90, usage.planMinutes)) due |= kAlert90;
  if (ReachesPercent(usage.usage, 100, usage.planMinutes)) due |= kAlert100;
  // Once the usage has reached the plan, the projection tells nothing new.
  if (usage.usage < usage.planMinutes && usage.projection && *usage.projection > usage.planMinutes) due |= kAlertPace;
  return due;
}

AlertCheck CheckPlanAlerts(AlertState& state, const Date& month, const PlanUsage& usage) {
  if (!state.enabled) return {};
  const std::string key = FormatIsoMonth(month);
  const auto entry = std::find_if(state.fired.begin(), state.fired.end(), [&](const FiredAlerts& fired) {
    return fired.month == key && fired.plan == usage.plan;
  });
  const unsigned shown = entry != state.fired.end() ? entry->alerts : 0U;
  // With 80 already recorded and 80 and 90 due, only the 90 bit is left.
  const unsigned fresh = DueAlerts(usage) & ~shown;
  if (fresh == 0) return {};

  // Erasing can move or remove the element that entry points to, so the search is repeated instead
  // of reusing it. Only this month's entries are left by then, which is why comparing the plan is
  // enough.
  std::erase_if(state.fired, [&](const FiredAlerts& fired) { return fired.month != key; });
  const auto kept = std::find_if(state.fired.begin(), state.fired.end(),
                                 [&](const FiredAlerts& fired) { return fired.plan == usage.plan; });
  if (kept != state.fired.end()) {
    kept->alerts |= fresh;
  } else {
    state.fired.push_back(FiredAlerts{key, usage.plan, fresh});
  }
  // The table's order picks the notification. Lesser fresh alerts were recorded above as well, so
  // they don't appear on a later look at the same month and plan.
  for (const AlertTitle& title : kAlertTitles) {
    if ((fresh & title.alert) != 0) return AlertCheck{AlertNotification(title.alert, month, usage), true};
  }
  return AlertCheck{std::nullopt, true};
}

platform::Notification AlertNotification(unsigned alert, const Date& month, const PlanUsage& usage) {
  platform::Notification notification;
  for (const AlertTitle& title : kAlertTitles) {
    if (title.alert == alert) notification.title = title.title;
  }
  std::string& body = notification.body;
  body = Number(month.year) + "年" + Number(month.month) + "月 制度：" + usage.plan + "\n";
  body += "現在：" + HoursAndMinutes(usage.usage) + "（" + Number(PercentOfPlan(usage.usage, usage.planMinutes)) + "%）\n";
  if (usage.projection) body += "予想：" + HoursAndMinutes(*usage.projection) + "\n";
  if (alert == kAlertPace) {
    if (const std::optional<int> day = PassDay(usage)) {
      body += Number(month.month) + "月" + Number(*day) + "日ごろ料金制度の時間を超える見込みです\n";
    }
  }
  // Usage exactly equal to the plan is not an excess and falls through to the budget branch.
  if (usage.usage > usage.planMinutes) {
    body += "超過：" + HoursAndMinutes(usage.usage - usage.planMinutes) + "\n";
  } else if (const std::optional<std::int32_t> budget = DailyBudget(usage)) {
    body += "1日あたりの目安：" + HoursAndMinutes(*budget) + "（残り" + Number(usage.daysInMonth - usage.lastDay) + "日）\n";
  }
  // Every line appended above ends in a line break, and the first is unconditional, so there is
  // one to remove here.
  body.pop_back();
  return notification;
}

}  // namespace kovarine
