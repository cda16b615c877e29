// The plan alerts of the running month: which alert a look at the month's usage makes due, the
// once-only rule (each alert once per month and plan, remembered in AlertState), and the
// notification's Japanese text with the daily budget.
#pragma once

#include <optional>

#include "base/date.h"
#include "usage/plan_usage.h"
#include "platform/notifier.h"
#include "settings/alert_state.h"

namespace kovarine {

// The alerts the usage makes due (kAlert… bits): 80, 90 and 100 once the usage reaches that
// share of the plan, pace while the projection lies over the plan and the usage within it.
unsigned DueAlerts(const PlanUsage& usage);

struct AlertCheck {
  std::optional<platform::Notification> notification;  // the one notification to show, if any
  bool stateChanged = false;                            // the state is to be written
};

// Looks at the usage of `month` while the alerts are on. The alerts due that the state does not
// yet hold for this month and plan are added to it (entries of other months are dropped), and
// one notification tells of the weightiest of them: 100 before pace before 90 before 80, so that
// a jump past several thresholds shows one notification, not a heap of them. Nothing when the
// alerts are off or nothing new is due; the state is then left as it was.
AlertCheck CheckPlanAlerts(AlertState& state, const Date& month, const PlanUsage& usage);

// The notification of `alert` (one kAlert… bit): its title, and a body of the month and plan,
// the usage with its share of the plan, the projection while the month runs, the day the plan
// would be passed at this pace (pace alert), the minutes over the plan or the daily budget.
platform::Notification AlertNotification(unsigned alert, const Date& month, const PlanUsage& usage);

}  // namespace kovarine
