// The meter following its billing file and the calendar end to end, one table for every adapter:
// the adapter's own file watch and timers for real, the files written by the sample writer the
// way writers write them (kWriterCases), and the window's pixels looked at. Each adapter's suite
// runs it with its MeterRun, a picture of the window that compares equal only when the same, and
// its way of running events until a condition holds.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "tests/qt_e2e/sample_files.h"
#include "tests/support/fake_clock.h"
#include "tests/support/temp_dir.h"

namespace kovarine::test {

// Runs events until done() or until `milliseconds` have passed; whether done() came.
using RunEventsUntil = std::function<bool(const std::function<bool()>& done, int milliseconds)>;

// A writer's changes must show within this time.
inline constexpr int kLiveShowsWithin = 2000;
// Longer than the meter's slow look at the date.
inline constexpr int kLiveLookWithin = 7000;

// A report written while the window is open shows, twice: the watch goes on after the file has
// been replaced, and a continuation file written again in place while the main file and the
// number of files stay is read again.
template <class Run, class Shot>
void CheckAReportWrittenWhileOpenShows(const WriterCase& c, Shot shot, const RunEventsUntil& runUntil) {
  TempDir dir;
  const std::string billing = WriteSample(dir);
  Run run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  ASSERT_EQ(run.graph().table.DatCount, 10);
  std::optional<std::size_t> split;
  if (c.split) split = std::filesystem::file_size(platform::ToFsPath(billing));
  HeldTimeStamps stamps(billing);
  for (int day : {11, 12}) {
    SCOPED_TRACE(day);
    const auto before = shot(run);
    std::string error;
    ASSERT_EQ(sample::WriteSampleFiles(SampleThrough(Date{2000, 3, day}), billing, split, &error, c.mode), kDone)
        << error;
    if (c.holdStamps) stamps.Restore();
    EXPECT_EQ(std::filesystem::exists(platform::ToFsPath(dir.File("usage.g00"))), c.split);
    EXPECT_TRUE(runUntil([&] { return shot(run) != before; }, kLiveShowsWithin));
    EXPECT_EQ(run.graph().table.DatCount, day);
  }
  EXPECT_TRUE(run.messages.empty());
  EXPECT_FALSE(run.services().ended());
}

// The month of today moves on at midnight, by the meter's slow look at the date.
template <class Run>
void CheckTheMonthOfTodayMovesOnAtMidnight(const RunEventsUntil& runUntil) {
  TempDir dir;
  const std::string billing = WriteSample(dir);
  const Date lastOfFebruary{2000, 2, 29, 23, 59, 59};
  FakeClock clock(lastOfFebruary);
  Run run(Arguments(billing), lastOfFebruary, &clock);
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.graph().table.ResultFlg);
  clock.present = Date{2000, 3, 1, 0, 0, 1};
  EXPECT_TRUE(runUntil([&] { return run.graph().ViewDate.month == 3; }, kLiveLookWithin));
  EXPECT_EQ(run.graph().table.DatCount, 10);
  EXPECT_FALSE(run.graph().table.ResultFlg);
  EXPECT_TRUE(run.messages.empty());
}

}  // namespace kovarine::test
