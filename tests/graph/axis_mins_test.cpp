/*
 * Pins down how the graph's axis maximum is chosen, from the parts to the whole. The first test
 * covers the automatic rule that turns a minute count into whole hours, the second the reading of
 * hours from a plan name. The parameterised suite then runs GetAxisMins, where the mode, the set
 * minutes, the over switch and the plan text decide whether a given maximum stands or gives way to
 * the automatic one.
 */
#include "graph/axis_mins.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace kovarine {
namespace {

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

TEST(AutomaticAxisMinsTest, AtLeastThreeHoursRaisedToWholeHours) {
  struct Case {
    std::int32_t basis;
    std::int32_t expected;
  };
  // The cases sit on both sides of each step: 180 stays, 181 goes up to 240. Negative counts get
  // the 180 floor, and counts past the last whole hour are capped, because rounding them up would
  // leave the int32 range.
  const Case cases[] = {
      {0, 180},     {179, 180},   {180, 180},   {181, 240},
      {239, 240},   {240, 240},   {241, 300},   {930, 960},
      {-1, 180},    {kInt32Min, 180},
      {kLargestAxisMins, kLargestAxisMins},
      {kLargestAxisMins - 59, kLargestAxisMins},
      {kLargestAxisMins + 1, kLargestAxisMins},
      {kInt32Max, kLargestAxisMins},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AutomaticAxisMins(c.basis), c.expected) << "basis " << c.basis;
  }
  // Together with the next check this fixes the constant as the last whole hour an int32 can hold,
  // 35791394 * 60 = 2147483640.
  EXPECT_EQ(kLargestAxisMins % 60, 0);
  // The sum is taken in 64 bits because it would overflow as an int32.
  EXPECT_GT(static_cast<std::int64_t>(kLargestAxisMins) + 60, kInt32Max);
}

TEST(PlanHoursTest, AcceptsOneToThreeDigitsBeforeTheSuffixOnly) {
  struct Case {
    std::string_view plan;
    // A plan of 0 hours parses to 0, which differs from nullopt for a name that does not match at
    // all.
    std::optional<std::int32_t> expected;
  };
  const Case cases[] = {
      {"3時間コース", 3},
      {"10時間コース", 10},
      {"150時間コース", 150},
      {"999時間コース", 999},
      {"010時間コース", 10},
      {"0時間コース", 0},
      {"時間コース", std::nullopt},
      {"1000時間コース", std::nullopt},
      {"新10時間コース", std::nullopt},
      {" 10時間コース", std::nullopt},
      {"10時間コース ", std::nullopt},
      {"10時間コースA", std::nullopt},
      {"１０時間コース", std::nullopt},  // full-width digits
      {"1a時間コース", std::nullopt},
      {"-1時間コース", std::nullopt},
      {"10時間", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlanHours(c.plan), c.expected) << "plan [" << c.plan << "]";
  }
}

struct AxisCase {
  std::string_view name;
  std::int32_t basis;
  std::string_view plan;
  AxisSettings settings;
  std::int32_t expected;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the struct's
// raw bytes.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class GetAxisMinsTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(GetAxisMinsTest, ChoosesTheMaximum) {
  const AxisCase& c = GetParam();
  EXPECT_EQ(GetAxisMins(c.basis, c.plan, c.settings), c.expected);
}

constexpr AxisSettings Automatic() { return {0, 180, true}; }
// The 180 here is not the fallback for an unreadable plan: PlanEmpty has a basis of 250 and
// expects 300, the automatic value.
constexpr AxisSettings Plan(bool over) { return {1, 180, over}; }
// Set minutes are not rounded, so 250 stays 250. With over on, a basis of 300 lifts a set 120 to
// 300; with it off, 120 stands.
constexpr AxisSettings Fixed(std::int32_t mins, bool over) { return {2, mins, over}; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, GetAxisMinsTest, ::testing::Values(
  AxisCase{"AutoZero", 0, "10時間コース", Automatic(), 180},
  AxisCase{"Auto179", 179, "", Automatic(), 180},
  AxisCase{"Auto181", 181, "", Automatic(), 240},
  AxisCase{"Auto240", 240, "", Automatic(), 240},
  AxisCase{"AutoIgnoresAxisOverOff", 181, "", AxisSettings{0, 60, false}, 240},
  AxisCase{"AutoNegativeBasis", -500, "", Automatic(), 180},
  AxisCase{"AutoHugeBasis", kInt32Max, "", Automatic(), kLargestAxisMins},
  AxisCase{"UnknownModeActsAsAutomatic", 181, "10時間コース", AxisSettings{7, 600, false}, 240},
  AxisCase{"NegativeModeActsAsAutomatic", 181, "10時間コース", AxisSettings{-1, 600, false}, 240},
  AxisCase{"PlanBelowDataOverOn", 700, "10時間コース", Plan(true), 720},
  AxisCase{"PlanBelowDataOverOff", 700, "10時間コース", Plan(false), 600},
  AxisCase{"PlanAboveDataStands", 100, "10時間コース", Plan(true), 600},
  AxisCase{"PlanNotWholeHoursOfData", 601, "10時間コース", Plan(false), 600},
  AxisCase{"PlanWithPrefix", 100, "新10時間コース", Plan(false), 180},
  AxisCase{"PlanWithSuffix", 100, "10時間コース割引", Plan(false), 180},
  AxisCase{"PlanFourDigits", 100, "1000時間コース", Plan(false), 180},
  AxisCase{"PlanFullWidthDigits", 100, "１０時間コース", Plan(false), 180},
  AxisCase{"PlanEmpty", 250, "", Plan(false), 300},
  AxisCase{"Plan999Hours", 100, "999時間コース", Plan(true), 59940},
  AxisCase{"Plan999HoursBelowHugeData", kInt32Max, "999時間コース", Plan(true), kLargestAxisMins},
  AxisCase{"PlanZeroHoursGivesWay", 100, "0時間コース", Plan(false), 180},
  AxisCase{"FixedBelowDataOverOn", 300, "", Fixed(120, true), 300},
  AxisCase{"FixedBelowDataOverOff", 300, "", Fixed(120, false), 120},
  AxisCase{"FixedAboveDataOverOn", 300, "", Fixed(600, true), 600},
  AxisCase{"FixedAboveDataOverOff", 300, "", Fixed(600, false), 600},
  AxisCase{"FixedNotWholeHours", 100, "", Fixed(250, false), 250},
  AxisCase{"FixedIgnoresPlan", 100, "10時間コース", Fixed(240, false), 240},
  AxisCase{"FixedZeroGivesWay", 300, "", Fixed(0, false), 300},
  AxisCase{"FixedNegativeGivesWay", 300, "", Fixed(-60, false), 300},
  AxisCase{"FixedHuge", 300, "", Fixed(kInt32Max, false), kInt32Max}),
  [](const ::testing::TestParamInfo<AxisCase>& caseInfo) {
    return std::string(caseInfo.param.name);
  });
// clang-format on

}  // namespace
}  // namespace kovarine
