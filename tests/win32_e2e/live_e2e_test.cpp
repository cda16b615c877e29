// The meter following its billing file and the calendar on Win32: the folder's change
// notification and the thread timers for real, the files written by the sample writer the way
// writers write them, and the controls' pixels read back.
#include "tests/qt_e2e/sample_files.h"
#include "tests/support/fake_clock.h"
#include "tests/win32_e2e/meter_run.h"
#include "tests/win32/pump_until.h"
#include "tests/win32_e2e/window_pixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace kovarine::test {
namespace {

// A writer's changes must show within this time.
constexpr int kShowsWithinMilliseconds = 2000;
// Longer than the meter's slow look at the date.
constexpr int kLookMilliseconds = 7000;

// The panel's and the canvas's pixels, one after the other.
std::vector<std::uint32_t> Shot(MeterRun& run) {
  std::vector<std::uint32_t> bits = WindowPixels(run.control(fomMain::kPicView)).bits;
  const std::vector<std::uint32_t> graf = WindowPixels(run.control(fomMain::kPicGraf)).bits;
  bits.insert(bits.end(), graf.begin(), graf.end());
  return bits;
}

class LiveE2e : public ::testing::TestWithParam<WriterCase> {
 protected:
  TempDir dir;
  std::string billing = WriteSample(dir);
};

TEST_P(LiveE2e, AReportWrittenWhileTheWindowIsOpenShows) {
  const WriterCase& c = GetParam();
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  ASSERT_EQ(run.graph().table.DatCount, 10);
  std::optional<std::size_t> split;
  if (c.split) split = std::filesystem::file_size(platform::ToFsPath(billing));
  // Twice: the watch goes on after the file has been replaced, and a continuation file written
  // again in place while the main file and the number of files stay is read again.
  HeldTimeStamps stamps(billing);
  for (int day : {11, 12}) {
    SCOPED_TRACE(day);
    const std::vector<std::uint32_t> before = Shot(run);
    std::string error;
    ASSERT_EQ(sample::WriteSampleFiles(SampleThrough(Date{2000, 3, day}), billing, split, &error, c.mode), kDone)
        << error;
    if (c.holdStamps) stamps.Restore();
    EXPECT_EQ(std::filesystem::exists(platform::ToFsPath(dir.File("usage.g00"))), c.split);
    EXPECT_TRUE(platform::PumpUntil([&] { return Shot(run) != before; }, kShowsWithinMilliseconds));
    EXPECT_EQ(run.graph().table.DatCount, day);
  }
  EXPECT_TRUE(run.messages.empty());
  EXPECT_FALSE(run.services().ended());
}

INSTANTIATE_TEST_SUITE_P(Writers, LiveE2e, ::testing::ValuesIn(kWriterCases),
                         [](const auto& writer) { return std::string(writer.param.name); });

TEST(LiveCalendarE2e, TheMonthOfTodayMovesOnAtMidnight) {
  TempDir dir;
  const std::string billing = WriteSample(dir);
  const Date lastOfFebruary{2000, 2, 29, 23, 59, 59};
  FakeClock clock(lastOfFebruary);
  MeterRun run(Arguments(billing), lastOfFebruary, &clock);
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.graph().table.ResultFlg);
  clock.present = Date{2000, 3, 1, 0, 0, 1};
  EXPECT_TRUE(platform::PumpUntil([&] { return run.graph().ViewDate.month == 3; }, kLookMilliseconds));
  EXPECT_EQ(run.graph().table.DatCount, 10);
  EXPECT_FALSE(run.graph().table.ResultFlg);
  EXPECT_TRUE(run.messages.empty());
}

}  // namespace
}  // namespace kovarine::test
