// Where the view goes when the present moves on, and which views count as showing today.
#include "app/live_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

namespace kovarine {
namespace {

// viewDate is the date on view; before and today are the present just before and just after it
// changes. moves tells whether the view goes along.
struct MoveCase {
  std::string_view name;
  std::int32_t viewMode;
  Date viewDate;
  Date before;
  Date today;
  bool moves;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class CalendarMoveTest : public ::testing::TestWithParam<MoveCase> {};

// The view moves when it shows the period of before and today lies in another one. In MonthEnd the
// view of 15 January 2001 matches 31 January and today is 1 February, so it moves; a yearly view
// of the same dates stays, since the year is unchanged. A view of January 2000 stays as well,
// because the monthly comparison includes the year. A clock set back from 3 February to 20 January
// moves the view backwards.
TEST_P(CalendarMoveTest, MovesOnlyAViewOfTheOldPeriod) {
  const MoveCase& c = GetParam();
  const std::optional<Date> moved = CalendarMove(c.viewMode, c.viewDate, c.before, c.today);
  EXPECT_EQ(moved.has_value(), c.moves);
  if (moved) {
    // The target is today itself, not the first day of the new period: ClockSetBack expects 20
    // January.
    EXPECT_EQ(*moved, c.today);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CalendarMoveTest, ::testing::Values(
  MoveCase{"MonthEnd", 1, {2001, 1, 15, 9, 0, 0}, {2001, 1, 31, 23, 59, 59}, {2001, 2, 1, 0, 0, 0}, true},
  MoveCase{"YearEndMonthly", 1, {2001, 12, 31, 8, 0, 0}, {2001, 12, 31, 23, 59, 59}, {2002, 1, 1, 0, 0, 0}, true},
  MoveCase{"YearEndYearly", 0, {2001, 3, 1, 8, 0, 0}, {2001, 12, 31, 23, 59, 59}, {2002, 1, 1, 0, 0, 0}, true},
  MoveCase{"MonthEndYearlyStays", 0, {2001, 1, 15, 9, 0, 0}, {2001, 1, 31, 23, 59, 59}, {2001, 2, 1, 0, 0, 0}, false},
  MoveCase{"SameMonthStays", 1, {2001, 1, 15, 9, 0, 0}, {2001, 1, 15, 23, 59, 59}, {2001, 1, 16, 0, 0, 0}, false},
  MoveCase{"SameMonthOtherYearStays", 1, {2000, 1, 15, 9, 0, 0}, {2001, 1, 31, 23, 59, 59}, {2001, 2, 1, 0, 0, 0}, false},
  MoveCase{"SteppedAwayStays", 1, {2000, 12, 15, 9, 0, 0}, {2001, 1, 31, 23, 59, 59}, {2001, 2, 1, 0, 0, 0}, false},
  MoveCase{"SteppedAheadStays", 1, {2001, 2, 15, 9, 0, 0}, {2001, 1, 31, 23, 59, 59}, {2001, 2, 1, 0, 0, 0}, false},
  MoveCase{"ClockSetBack", 1, {2001, 2, 3, 9, 0, 0}, {2001, 2, 3, 9, 0, 0}, {2001, 1, 20, 9, 0, 0}, true},
  MoveCase{"AnyOtherViewModeIsMonthly", 2, {2001, 1, 15, 9, 0, 0}, {2001, 1, 31, 23, 0, 0}, {2001, 2, 1, 0, 0, 0}, true}));
// clang-format on

TEST(ShowsPeriodOfTest, YearForTheYearlyViewMonthOtherwise) {
  EXPECT_TRUE(ShowsPeriodOf(0, {2001, 1, 1}, {2001, 12, 31}));
  EXPECT_FALSE(ShowsPeriodOf(0, {2001, 1, 1}, {2002, 1, 1}));
  EXPECT_TRUE(ShowsPeriodOf(1, {2001, 5, 1}, {2001, 5, 31}));
  EXPECT_FALSE(ShowsPeriodOf(1, {2001, 5, 31}, {2001, 6, 1}));
  EXPECT_FALSE(ShowsPeriodOf(1, {2000, 5, 1}, {2001, 5, 1}));
}

TEST(FileKeyTest, AMissingFileHasTheKeyOfNoFile) {
  LogCache cache;
  const auto stamp = std::filesystem::file_time_type{} + std::chrono::seconds(5);
  cache.stamps = {FileStamp{stamp, 10, {1, 2}}, FileStamp{stamp, 4, {1, 3}}};
  // The cache still holds two stamps here, yet false must give the empty key, so that leftovers do
  // not make a missing file look loaded.
  EXPECT_EQ(LoadedFileKey(false, cache), FileKey{});
  const FileKey loaded = LoadedFileKey(true, cache);
  EXPECT_TRUE(loaded.present);
  EXPECT_EQ(loaded.stamps, cache.stamps);
}

}  // namespace
}  // namespace kovarine
