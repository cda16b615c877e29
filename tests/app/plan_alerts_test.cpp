/*
 * Pins down when a plan's usage raises an alert, which one is shown, and what its text says.
 * Running builds the usage figures; DueAlerts turns them into a set of bits; CheckPlanAlerts holds
 * those bits against an AlertState, which it updates in place, and yields at most one
 * notification. The body text is tested separately through AlertNotification. Because the state
 * remembers what was shown for a month and plan, the result of a check depends on the checks made
 * before it on the same state.
 */
#include "app/plan_alerts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kovarine {
namespace {

// Must be a month of 30 days, since Running sets daysInMonth to 30. The state records it as
// "2000-04".
constexpr Date kMonth{2000, 4, 1};

// A running April (30 days) on a 10-hour plan: `minutes` by day `day`.
PlanUsage Running(std::int32_t minutes, int day, std::string plan = "10時間コース", std::int32_t planMinutes = 600) {
  PlanUsage usage;
  usage.plan = std::move(plan);
  usage.planMinutes = planMinutes;
  usage.usage = minutes;
  usage.lastDay = day;
  usage.daysInMonth = 30;
  // A straight line through the usage so far, cut to whole minutes: 479 minutes by day 29 give
  // 14370 / 29 = 495. `day` must not be 0.
  usage.projection = static_cast<std::int32_t>(minutes * 30 / day);
  return usage;
}

TEST(PlanAlertsTest, DueAlertsFollowTheThresholdsAndTheProjection) {
  struct Case {
    std::int32_t minutes;
    int day;
    unsigned due;
  };
  // 480, 540 and 600 minutes are exactly 80, 90 and 100% of the plan, so reaching a threshold is
  // enough, while the pace alert needs a projection strictly above 600.
  const Case cases[] = {
      {479, 29, 0},                                        // projection 495: under the plan
      {480, 29, kAlert80},                                 // projection 496
      {540, 29, kAlert80 | kAlert90},                      // projection 558
      {600, 30, kAlert80 | kAlert90 | kAlert100},          // projection 600: not over
      {650, 20, kAlert80 | kAlert90 | kAlert100},          // over: the projection adds nothing
      {300, 10, kAlertPace},                               // projection 900
      {599, 29, kAlert80 | kAlert90 | kAlertPace},         // projection 620
      {200, 10, 0},                                        // projection 600: equal is not over
  };
  for (const Case& c : cases) EXPECT_EQ(DueAlerts(Running(c.minutes, c.day)), c.due) << c.minutes;
  // A closed month has no projection. DueAlerts must cope with the empty optional and still report
  // the thresholds that 640 minutes passed.
  PlanUsage final = Running(640, 30);
  final.projection.reset();
  final.final = true;
  EXPECT_EQ(DueAlerts(final), kAlert80 | kAlert90 | kAlert100);
}

// The month's course, looked at after each report: each alert once, the weightiest of those due
// together, and nothing again for what the state already holds.
TEST(PlanAlertsTest, EachAlertShowsOnceAMonthAndPlan) {
  struct Step {
    PlanUsage usage;
    std::optional<std::string> title;  // the notification shown, if any
  };
  // The steps build on each other through one state, so their order matters. At 580 minutes on day
  // 29 the projection is 17400 / 29 = 600, just not over, which is why no pace alert comes there.
  // On the new plan 100 minutes on day 1 project to 3000, over its 1200.
  const std::vector<Step> steps = {
      {Running(100, 10), std::nullopt},
      {Running(490, 29), "利用時間が料金制度の80%に達しました"},
      {Running(495, 29), std::nullopt},
      {Running(545, 29), "利用時間が料金制度の90%に達しました"},
      {Running(580, 29), std::nullopt},
      {Running(600, 30), "利用時間が料金制度の時間に達しました"},
      {Running(700, 30), std::nullopt},  // over the plan: the projection tells nothing new
      {Running(100, 1, "20時間コース", 1200), "このままでは料金制度の時間を超えます"},  // a new plan
      {Running(1000, 25, "20時間コース", 1200), "利用時間が料金制度の80%に達しました"},
  };
  AlertState state;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const AlertCheck check = CheckPlanAlerts(state, kMonth, steps[i].usage);
    // Stops the test on a mismatch, since the title is dereferenced below whenever a notification
    // exists.
    ASSERT_EQ(check.notification.has_value(), steps[i].title.has_value()) << "step " << i;
    if (check.notification) {
      EXPECT_EQ(check.notification->title, *steps[i].title) << "step " << i;
    }
    // The state changes exactly when something is shown, so the flag can tell a caller whether
    // there is anything new to keep.
    EXPECT_EQ(check.stateChanged, check.notification.has_value()) << "step " << i;
  }
  // One entry for each plan within the month, in the order they first raised an alert. Bits gather
  // in the entry: the second plan holds the pace alert and the later 80% together.
  const std::vector<FiredAlerts> expected = {
      {"2000-04", "10時間コース", kAlert80 | kAlert90 | kAlert100},
      {"2000-04", "20時間コース", kAlertPace | kAlert80},
  };
  EXPECT_EQ(state.fired, expected);
}

TEST(PlanAlertsTest, AJumpPastSeveralThresholdsShowsTheWeightiestOnce) {
  struct Case {
    PlanUsage usage;
    std::string title;
  };
  // Together the rows fix the ranking: 100% outweighs pace, and pace outweighs 90%. 560 minutes
  // project to 579 on day 29 but to 840 on day 20, so only the second row has pace due.
  const Case cases[] = {
      {Running(560, 29), "利用時間が料金制度の90%に達しました"},   // 80 and 90
      {Running(560, 20), "このままでは料金制度の時間を超えます"},  // 80, 90 and pace
      {Running(650, 20), "利用時間が料金制度の時間に達しました"},  // 80, 90 and 100
  };
  for (const Case& c : cases) {
    AlertState state;
    const AlertCheck first = CheckPlanAlerts(state, kMonth, c.usage);
    ASSERT_TRUE(first.notification) << c.title;
    EXPECT_EQ(first.notification->title, c.title);
    // Every due bit is recorded, not just the one shown. Otherwise the repeated check below would
    // bring up the next lighter alert.
    EXPECT_EQ(state.fired.at(0).alerts, DueAlerts(c.usage));
    EXPECT_FALSE(CheckPlanAlerts(state, kMonth, c.usage).notification) << c.title;
  }
}

TEST(PlanAlertsTest, OffShowsNothingAndKeepsTheState) {
  AlertState state;
  state.enabled = false;
  // An entry from an earlier month, which an enabled check would drop. With alerts off even this
  // clean-up must not happen, although 650 minutes have three alerts due.
  state.fired = {{"2000-03", "10時間コース", kAlert80}};
  const AlertState before = state;
  const AlertCheck check = CheckPlanAlerts(state, kMonth, Running(650, 20));
  EXPECT_FALSE(check.notification);
  EXPECT_FALSE(check.stateChanged);
  EXPECT_EQ(state, before);
}

// What was shown in an earlier month neither holds back this month's alerts nor stays.
TEST(PlanAlertsTest, ANewMonthStartsAfreshAndDropsTheOldMonth) {
  AlertState state;
  state.fired = {{"2000-03", "10時間コース", kAlert80 | kAlert90}};
  // 490 minutes make only the 80% alert due, and the March entry already holds that bit. The alert
  // can show only because entries count for their own month.
  const AlertCheck check = CheckPlanAlerts(state, kMonth, Running(490, 29));
  ASSERT_TRUE(check.notification);
  EXPECT_EQ(check.notification->title, "利用時間が料金制度の80%に達しました");
  const std::vector<FiredAlerts> expected = {{"2000-04", "10時間コース", kAlert80}};
  EXPECT_EQ(state.fired, expected);
}

TEST(PlanAlertsTest, TheBodyTellsTheMonthUsageProjectionAndBudget) {
  struct Case {
    unsigned alert;
    PlanUsage usage;
    std::string body;
  };
  PlanUsage final = Running(620, 30);
  final.projection.reset();
  final.final = true;
  // Percentages and daily budgets are cut, not rounded: 490 / 600 is 81%, and the 110 minutes left
  // over 5 days give 22 a day. At 30 minutes a day, 300 on day 10 fills the plan on day 20, so the
  // 21st is named. With exactly 600 used there is neither an excess nor a budget line.
  const Case cases[] = {
      {kAlert80, Running(490, 25),
       "2000年4月 制度：10時間コース\n現在：8時間 10分（81%）\n予想：9時間 48分\n"
       "1日あたりの目安：0時間 22分（残り5日）"},
      {kAlertPace, Running(300, 10),
       "2000年4月 制度：10時間コース\n現在：5時間 0分（50%）\n予想：15時間 0分\n"
       "4月21日ごろ料金制度の時間を超える見込みです\n1日あたりの目安：0時間 15分（残り20日）"},
      {kAlert100, Running(650, 20),
       "2000年4月 制度：10時間コース\n現在：10時間 50分（108%）\n予想：16時間 15分\n超過：0時間 50分"},
      {kAlert100, final, "2000年4月 制度：10時間コース\n現在：10時間 20分（103%）\n超過：0時間 20分"},
      {kAlert100, Running(600, 30), "2000年4月 制度：10時間コース\n現在：10時間 0分（100%）\n予想：10時間 0分"},
  };
  for (const Case& c : cases) EXPECT_EQ(AlertNotification(c.alert, kMonth, c.usage).body, c.body);
}

}  // namespace
}  // namespace kovarine
