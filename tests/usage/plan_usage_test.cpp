#include "usage/plan_usage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kovarine {
namespace {

UsageRecord Record(int day, std::int32_t minutes, std::string plan = "10時間コース") {
  UsageRecord record;
  record.date = Date{2000, 4, day};
  record.plan = std::move(plan);
  record.minutes = minutes;
  return record;
}

// A 10-hour plan in a 30-day month: `usage` minutes by day `lastDay`.
PlanUsage TenHours(std::int32_t usage, int lastDay, bool final = false) {
  PlanUsage standing;
  standing.planMinutes = 600;
  standing.usage = usage;
  standing.lastDay = lastDay;
  standing.daysInMonth = 30;
  standing.final = final;
  return standing;
}

// The plan's hours come from the newest record; a month without them has no standing.
TEST(PlanUsageTest, MeasuresTheNewestRecordAgainstItsPlan) {
  const std::vector<UsageRecord> running = {Record(1, 30, "5時間コース"), Record(10, 300)};
  const std::optional<PlanUsage> usage = MeasurePlanUsage(running, false, 30);
  ASSERT_TRUE(usage);
  EXPECT_EQ(usage->plan, "10時間コース");
  EXPECT_EQ(usage->planMinutes, 600);
  EXPECT_EQ(usage->usage, 300);
  EXPECT_EQ(usage->projection, std::optional<std::int32_t>(900));
  EXPECT_EQ(usage->lastDay, 10);
  EXPECT_EQ(usage->daysInMonth, 30);
  EXPECT_FALSE(usage->final);

  const std::vector<UsageRecord> finished = {Record(30, 640)};
  const std::optional<PlanUsage> final = MeasurePlanUsage(finished, true, 30);
  ASSERT_TRUE(final);
  EXPECT_TRUE(final->final);
  EXPECT_EQ(final->projection, std::nullopt);

  for (const char* plan : {"", "0時間コース", "ﾃﾚﾎｰﾀﾞｲ", "10時間コース ", "1000時間コース", "x10時間コース"}) {
    const std::vector<UsageRecord> records = {Record(10, 300, plan)};
    EXPECT_EQ(MeasurePlanUsage(records, false, 30), std::nullopt) << plan;
  }
  EXPECT_EQ(MeasurePlanUsage({}, false, 30), std::nullopt);
}

TEST(PlanUsageTest, PercentagesAreExactAtTheirThresholds) {
  struct Case {
    std::int64_t minutes;
    int percent;
    bool reaches;
    std::int64_t shown;  // PercentOfPlan
  };
  // A plan of 600 minutes: 80 % is 480, 90 % 540; 599 minutes are 99.8 %, shown as 99.
  const Case cases[] = {{479, 80, false, 79}, {480, 80, true, 80}, {539, 90, false, 89}, {540, 90, true, 90},
                        {599, 100, false, 99}, {600, 100, true, 100}, {1300, 200, true, 216}, {0, 1, false, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReachesPercent(c.minutes, c.percent, 600), c.reaches) << c.minutes << " " << c.percent;
    EXPECT_EQ(PercentOfPlan(c.minutes, 600), c.shown) << c.minutes;
  }
  // A plan of 7 minutes (not a whole-hour multiple of 10): 80 % is 5.6 minutes.
  EXPECT_FALSE(ReachesPercent(5, 80, 7));
  EXPECT_TRUE(ReachesPercent(6, 80, 7));
}

TEST(PlanUsageTest, DailyBudgetIsWhatIsLeftOverTheDaysLeftRoundedDown) {
  struct Case {
    std::int32_t usage;
    int lastDay;
    bool final;
    std::optional<std::int32_t> budget;
  };
  const Case cases[] = {
      {300, 10, false, 15},          // 300 minutes left over 20 days
      {100, 3, false, 18},           // 500 over 27: 18.5 rounded down
      {600, 10, false, 0},           // all used, not over: nothing left a day
      {601, 10, false, std::nullopt},  // over the plan
      {300, 30, false, std::nullopt},  // the month's last day: no day left
      {300, 30, true, std::nullopt},   // final
      {0, 1, false, 20},             // 600 over 29: 20.7
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DailyBudget(TenHours(c.usage, c.lastDay, c.final)), c.budget) << c.usage << " by day " << c.lastDay;
  }
}

TEST(PlanUsageTest, PassDayFollowsThePaceSoFar) {
  struct Case {
    std::int32_t usage;
    int lastDay;
    std::optional<int> day;
  };
  const Case cases[] = {
      {300, 10, 21},            // 30 a day: 600 is reached on the 20th and passed on the 21st
      {301, 10, 20},            // 30.1 a day: passed on the 20th (601.9)
      {200, 10, std::nullopt},  // 20 a day: 600 only on the 30th, never passed
      {199, 10, std::nullopt},
      {620, 10, 10},            // already over: passed by the 10th
      {0, 10, std::nullopt},    // no usage, no pace
  };
  for (const Case& c : cases) EXPECT_EQ(PassDay(TenHours(c.usage, c.lastDay)), c.day) << c.usage << " by day " << c.lastDay;
}

}  // namespace
}  // namespace kovarine
