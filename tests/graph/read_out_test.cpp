#include "graph/read_out.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "graph/canvas_scale.h"

namespace kovarine {
namespace {

// The meter's default layout: a 334 × 108 panel with the 222 × 108 canvas at x = 112, and the
// fake text metrics of "W" at 9 points (7 × 12 pixels).
constexpr int kCanvasWidth = 222;
constexpr int kCanvasHeight = 108;
constexpr double kViewHeight = 108.0;
constexpr double kAvailWidth = 334.0 - 112.0;
constexpr double kTextWidth = 7.0;
constexpr double kTextHeight = 12.0;

const std::string kPlan = "10時間コース";
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The canvas coordinates the time axis sets for `extent` units, a right margin and maximum F.
CanvasScale GraphScale(int extent, double rightMargin, std::int32_t maxMinutes) {
  const double f = maxMinutes;
  return CanvasScale::FromEdges(-(extent * 3.5 * kTextWidth / kAvailWidth), -0.05 * f,
                                extent + rightMargin, f + 2.0 * f * kTextHeight / kViewHeight,
                                kCanvasWidth, kCanvasHeight);
}

UsageRecord Record(bool isFinal, Date date, std::int32_t calls, std::int32_t minutes) {
  UsageRecord record;
  record.isFinal = isFinal;
  record.date = date;
  record.plan = kPlan;
  record.calls = calls;
  record.minutes = minutes;
  return record;
}

void SetRecords(GraphState& state, std::initializer_list<UsageRecord> records) {
  std::size_t i = 0;
  for (const UsageRecord& record : records) state.table.records[i++] = record;
  state.table.DatCount = static_cast<std::int16_t>(records.size());
}

// ---- yearly read-out ----

constexpr std::int32_t kYearAxis = 960;  // F of the March projection 930

// Year 2000: January 125 minutes, February 0, March running (the 10th, 300 minutes, projected
// 930), no April, May 725, December 60. A stale April record lies beyond DatCount.
class YearReadOutTest : public ::testing::Test {
 protected:
  YearReadOutTest() {
    state.ViewMode = 0;
    state.ViewDate = Date{2000, 7, 15, 13, 45, 10};
    SetRecords(state, {Record(true, {2000, 1, 1}, 10, 125), Record(true, {2000, 2, 1}, 0, 0),
                       Record(false, {2000, 3, 10}, 12, 300), Record(true, {2000, 5, 1}, 30, 725),
                       Record(true, {2000, 12, 1}, 1, 60)});
    state.table.records[5] = Record(true, {2000, 4, 1}, 4, 100);
    state.GrafAxisMins = kYearAxis;
    state.grafScale = GraphScale(12, 0.4, kYearAxis);
  }

  // The read-out at column position x, `minutes` above the zero line.
  std::string At(float x, double minutes) const {
    return GrafToolTipText(state, x, static_cast<float>(kYearAxis - minutes));
  }

  GraphState state;
};

TEST_F(YearReadOutTest, TellsTheMonthUnderThePointer) {
  const std::string january = "2000年1月  10時間コース  10回  2時間 5分";
  const std::string february = "2000年2月  10時間コース  0回  0時間 0分";
  const std::string march = "2000年3月  10時間コース  12回  5時間 0分";
  const std::string marchProjected = "2000年3月（予想）  10時間コース  37回  15時間 30分";
  struct Case {
    float x;
    double minutes;
    std::string expected;
  };
  const Case cases[] = {
      // anywhere in the column from the zero line to the bar's top, not only over the bar
      {0.05F, 60, january}, {0.5F, 125, january}, {0.95F, 0, january}, {0.3F, 1, january},
      {0.5F, 126, ""},      // above a final month's bar
      {0.5F, -1, ""},       // below the zero line
      {1.5F, 0, february},  // exactly on the zero line of a month with 0 minutes
      {1.5F, 0.5, ""},
      {2.05F, 0, march}, {2.5F, 300, march}, {2.95F, 150, march},
      // the running month's projection, Q = 12 × 31 / 10 = 37.2, P = 930
      {2.5F, 300.5, marchProjected}, {2.05F, 600, marchProjected}, {2.5F, 930, marchProjected},
      {2.5F, 930.5, ""}, {2.5F, 1000, ""},  // above the projection
      {2.5F, -1, ""},                       // below the running month's zero line
      {3.5F, 0, ""}, {3.5F, 100, ""}, {3.5F, 50, ""},  // April has no record (the stale one is not read)
      {4.5F, 725, "2000年5月  10時間コース  30回  12時間 5分"},
      {11.5F, 30, "2000年12月  10時間コース  1回  1時間 0分"},
      // column edges: X + 0.5 rounds half to even
      {0.0F, 0, ""},          // 0.5 -> 0
      {1.0F, 0, february},    // 1.5 -> 2
      {2.0F, 0, february},    // 2.5 -> 2
      {3.0F, 0, ""},          // 3.5 -> 4, April
      {12.0F, 30, "2000年12月  10時間コース  1回  1時間 0分"},  // 12.5 -> 12
      {12.2F, 30, ""},        // right of December
      {-0.6F, 60, ""}, {-1.2F, 0, ""},  // the hour-label margin
      {1e30F, 0, ""}, {-1e30F, 0, ""}, {kNaN, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(At(c.x, c.minutes), c.expected) << "x " << c.x << ", minutes " << c.minutes;
  }
  EXPECT_EQ(GrafToolTipText(state, 0.5F, kNaN), "");
}

TEST_F(YearReadOutTest, ALaterMonthStopsTheWalk) {
  // Out of order: the May record ends the walk before the March record is reached.
  SetRecords(state, {Record(true, {2000, 1, 1}, 10, 125), Record(true, {2000, 5, 1}, 30, 725),
                     Record(true, {2000, 3, 1}, 5, 100)});
  EXPECT_EQ(At(2.5F, 50), "");
  EXPECT_EQ(At(4.5F, 50), "2000年5月  10時間コース  30回  12時間 5分");
  EXPECT_EQ(At(0.5F, 50), "2000年1月  10時間コース  10回  2時間 5分");
}

TEST_F(YearReadOutTest, NothingWithoutRecords) {
  state.table.DatCount = 0;  // the records stay in the table, stale
  for (float x : {0.5F, 2.5F, 4.5F}) EXPECT_EQ(At(x, 0), "") << x;
}

TEST_F(YearReadOutTest, ProjectsCallsAndMinutesOfTheRunningMonth) {
  struct Case {
    UsageRecord record;
    double minutes;  // pointer height
    std::string expected;
  };
  const Case cases[] = {
      // leap February: 29 / 10, Q = 8.7 -> 9, P = 290
      {Record(false, {2000, 2, 10}, 3, 100), 290, "2000年2月（予想）  10時間コース  9回  4時間 50分"},
      {Record(false, {2000, 2, 10}, 3, 100), 291, ""},
      // halves to even: Q = 46.5 -> 46, P = 15.5 -> 16
      {Record(false, {2000, 1, 2}, 3, 1), 16, "2000年1月（予想）  10時間コース  46回  0時間 16分"},
      {Record(false, {2000, 1, 2}, 3, 1), 1, "2000年1月  10時間コース  3回  0時間 1分"},
      // dated the last day: the projection is the bar itself
      {Record(false, {2000, 4, 30}, 3, 300), 300.5, ""},
      // no day of the month: no division, no projection above the bar
      {Record(false, {2000, 1, 0}, 3, 300), 400, ""},
  };
  for (const Case& c : cases) {
    SetRecords(state, {c.record});
    const float x = static_cast<float>(c.record.date.month) - 0.5F;
    EXPECT_EQ(At(x, c.minutes), c.expected) << c.expected;
  }
}

// The records one by one, as the keyboard walks them: each the read-out the pointer shows over its
// bar, the running month's projection after it.
TEST_F(YearReadOutTest, RecordTextsAreTheReadOutsOfEachBarInTurn) {
  const std::vector<std::string> expected = {At(0.5F, 125), At(1.5F, 0), At(2.5F, 300), At(2.5F, 930),
                                             At(4.5F, 725), At(11.5F, 60)};
  EXPECT_EQ(expected[3], "2000年3月（予想）  10時間コース  37回  15時間 30分");
  for (const std::string& text : expected) EXPECT_FALSE(text.empty());
  EXPECT_EQ(GrafRecordTexts(state), expected);
  state.table.DatCount = 0;
  EXPECT_TRUE(GrafRecordTexts(state).empty());
}

// ---- monthly read-out ----

constexpr std::int32_t kMonthAxis = 960;  // F of December's projection 850 × 31 / 28 = 941

// December 2000, running totals: the 3rd, two records on the 10th, the 24th, the 28th (lower
// than the day before it).
class MonthReadOutTest : public ::testing::Test {
 protected:
  MonthReadOutTest() {
    state.ViewMode = 1;
    state.ViewDate = Date{2000, 12, 15, 9, 30, 0};
    SetRecords(state, {Record(false, {2000, 12, 3}, 2, 40), Record(false, {2000, 12, 10}, 5, 135),
                       Record(false, {2000, 12, 10}, 9, 500), Record(false, {2000, 12, 24}, 12, 860),
                       Record(false, {2000, 12, 28}, 11, 850)});
    state.GrafAxisMins = kMonthAxis;
    state.grafScale = GraphScale(31, 1.0, kMonthAxis);
    // Half a day's pixel width in minutes.
    const CanvasScale& s = state.grafScale;
    tolerance = (s.pixelWidth / static_cast<double>(s.width)) *
                (static_cast<double>(s.height) / s.pixelHeight) / 2.0;
  }

  // The read-out at day x, `minutes` plus `toleranceFactor` tolerances above the zero line.
  std::string At(float x, double minutes, double toleranceFactor = 0.0) const {
    const double value = minutes + toleranceFactor * tolerance;
    return GrafToolTipText(state, x, static_cast<float>(kMonthAxis - value));
  }

  GraphState state;
  double tolerance = 0.0;
};

// Each day's record in turn, what the pointer shows over its point; the second record of the 10th,
// which the pointer never reaches (the first of the day answers for it), too.
TEST_F(MonthReadOutTest, RecordTextsAreEachDaysReadOutInTurn) {
  const std::vector<std::string> texts = GrafRecordTexts(state);
  const std::vector<std::string> expected = {"12月3日  2回  40分", "12月10日  3回  95分", "12月10日  4回  365分",
                                             "12月24日  3回  360分", "12月28日  -1回  -10分"};
  EXPECT_EQ(texts, expected);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0], At(3, 40));
  EXPECT_EQ(texts[1], At(10, 135));
  EXPECT_EQ(texts[3], At(24, 860));
  EXPECT_EQ(texts[4], At(28, 850));
}

TEST_F(MonthReadOutTest, TellsTheUsageAddedByTheTouchedPoint) {
  const std::string start = "12月先頭  0回  0分";
  const std::string third = "12月3日  2回  40分";
  struct Case {
    float x;
    double minutes;
    double toleranceFactor;
    std::string expected;
  };
  const Case cases[] = {
      // the start of the line at (0, zero line), inside the tolerance square only
      {0.0F, 0, 0, start}, {0.45F, 0, 0.9, start}, {-0.45F, 0, -0.9, start},
      {0.0F, 0, 1.1, ""}, {0.0F, 0, -1.1, ""}, {0.6F, 0, 0, ""},
      // the first record reports its own totals
      {3.0F, 40, 0, third}, {3.4F, 40, 0.9, third}, {2.6F, 40, -0.9, third},
      {3.0F, 40, 1.1, ""}, {3.0F, 40, -1.1, ""}, {3.6F, 40, 0, ""},
      // later ones the difference from the record before
      {10.0F, 135, 0, "12月10日  3回  95分"},
      {10.0F, 500, 0, ""},  // the second record of the 10th is never tried
      {24.0F, 860, 0, "12月24日  3回  360分"},  // fourteen days after the previous record
      {28.0F, 850, 0, "12月28日  -1回  -10分"},
      {1.0F, 0, 0, ""}, {15.0F, 500, 0, ""}, {31.0F, 850, 0, ""},  // days without a record
      {-1.0F, 0, 0, ""}, {32.0F, 850, 0, ""}, {40.0F, 0, 0, ""},  // outside 1 to 31
      {1e30F, 0, 0, ""}, {kNaN, 0, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(At(c.x, c.minutes, c.toleranceFactor), c.expected)
        << "x " << c.x << ", minutes " << c.minutes << " + " << c.toleranceFactor << " t";
  }
  EXPECT_EQ(GrafToolTipText(state, 3.0F, kNaN), "");
}

TEST_F(MonthReadOutTest, ALaterDayStopsTheWalk) {
  SetRecords(state, {Record(false, {2000, 12, 5}, 4, 100), Record(false, {2000, 12, 3}, 2, 40)});
  // Out of order: the 5th ends the walk before the 3rd is reached.
  EXPECT_EQ(At(3.0F, 40), "");
  EXPECT_EQ(At(3.0F, 100), "");
  EXPECT_EQ(At(5.0F, 100), "12月5日  4回  100分");
}

TEST_F(MonthReadOutTest, StartOfMonthNamesTheDisplayedMonthWithoutRecords) {
  state.table.DatCount = 0;
  for (int month : {1, 2, 12}) {
    state.ViewDate.month = month;
    EXPECT_EQ(At(0.0F, 0), std::to_string(month) + "月先頭  0回  0分");
  }
  EXPECT_EQ(At(3.0F, 40), "");
}

TEST_F(MonthReadOutTest, ToleranceIsHalfADaysPixelWidthInMinutes) {
  struct Case {
    CanvasScale scale;
    double offset;  // minutes from the point
    bool touches;
  };
  // Ten minutes a pixel; one or two pixels a day.
  const CanvasScale onePixelADay = CanvasScale::FromEdges(0, 0, 10, 100, 10, 10);
  const CanvasScale twoPixelsADay = CanvasScale::FromEdges(0, 0, 10, 100, 20, 10);
  const CanvasScale noPixels;  // a canvas without pixels: only the exact point
  const Case cases[] = {
      {onePixelADay, 5.0, true},    {onePixelADay, -5.0, true},  {onePixelADay, 5.5, false},
      {onePixelADay, -5.5, false},  {twoPixelsADay, 10.0, true}, {twoPixelsADay, -9.5, true},
      {twoPixelsADay, 10.5, false}, {noPixels, 0.0, true},       {noPixels, 0.5, false},
  };
  state.GrafAxisMins = 100;
  for (const Case& c : cases) {
    state.grafScale = c.scale;
    const float y = static_cast<float>(100.0 - 40.0 - c.offset);
    EXPECT_EQ(GrafToolTipText(state, 3.0F, y), c.touches ? "12月3日  2回  40分" : "")
        << "pixels " << c.scale.pixelWidth << ", offset " << c.offset;
    const float y0 = static_cast<float>(100.0 - c.offset);
    EXPECT_EQ(GrafToolTipText(state, 0.0F, y0), c.touches ? "12月先頭  0回  0分" : "")
        << "pixels " << c.scale.pixelWidth << ", offset " << c.offset;
  }
}

// ---- press, release, double-click ----

TEST(GrafPointerEventsTest, PressRemembersThePosition) {
  GraphState state;
  GrafMouseDown(state, 2.5F, 140.25F);
  EXPECT_EQ(state.GrafDownX, 2.5F);
  EXPECT_EQ(state.GrafDownY, 140.25F);
  GrafMouseDown(state, -0.75F, 3.0F);
  EXPECT_EQ(state.GrafDownX, -0.75F);
  EXPECT_EQ(state.GrafDownY, 3.0F);
}

TEST(GrafPointerEventsTest, OnlyTheRightButtonReleaseAsksForThePopupMenu) {
  EXPECT_EQ(GrafMouseUp(kRightButton), (GrafRequest{GrafRequest::Kind::PopupMenu, 0}));
  for (int button : {kLeftButton, kMiddleButton, 0, kLeftButton | kRightButton}) {
    EXPECT_EQ(GrafMouseUp(button), GrafRequest{}) << button;
  }
}

TEST(GrafPointerEventsTest, DoubleClickOnTheYearOpensTheMonthOfThePressedColumn) {
  const Date viewDate{2000, 7, 15, 13, 45, 10};
  struct Case {
    float downX;
    int month;  // 0: nothing happens
  };
  const Case cases[] = {
      {2.5F, 3}, {2.05F, 3}, {2.95F, 3}, {0.5F, 1}, {11.9F, 12}, {12.0F, 12},
      {2.0F, 2},     // 2.5 rounds to 2
      {0.0F, 0},     // 0.5 rounds to 0
      {-0.6F, 0},    // the hour-label margin
      {12.2F, 0},    // right of December
      {kNaN, 0}, {1e30F, 0},
  };
  for (const Case& c : cases) {
    GraphState state;
    state.ViewMode = 0;
    state.ViewDate = viewDate;
    GrafMouseDown(state, c.downX, 100.0F);
    const GrafRequest request = GrafDblClick(state);
    if (c.month == 0) {
      EXPECT_EQ(request, GrafRequest{}) << c.downX;
      EXPECT_EQ(state.ViewDate, viewDate) << c.downX;
    } else {
      EXPECT_EQ(request, (GrafRequest{GrafRequest::Kind::ViewCommand, 1})) << c.downX;
      EXPECT_EQ(state.ViewDate, (Date{2000, c.month, 1, 0, 0, 0})) << c.downX;
    }
  }
}

TEST(GrafPointerEventsTest, DoubleClickOnTheMonthOpensTheYear) {
  const Date viewDate{2000, 3, 1, 0, 0, 0};
  for (float downX : {0.0F, 15.0F, -3.0F, 40.0F}) {
    GraphState state;
    state.ViewMode = 1;
    state.ViewDate = viewDate;
    GrafMouseDown(state, downX, 0.0F);
    EXPECT_EQ(GrafDblClick(state), (GrafRequest{GrafRequest::Kind::ViewCommand, 0})) << downX;
    EXPECT_EQ(state.ViewDate, viewDate) << downX;
  }
}

}  // namespace
}  // namespace kovarine
