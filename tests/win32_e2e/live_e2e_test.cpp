// The live table (tests/support/live_table.h) on Win32: the folder's change notification and the
// thread timers for real, and the controls' pixels read back.
#include "tests/support/live_table.h"
#include "tests/win32_e2e/meter_run.h"
#include "tests/win32/pump_until.h"
#include "tests/win32_e2e/window_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kovarine::test {
namespace {

// The panel's and the canvas's pixels, one after the other.
std::vector<std::uint32_t> Shot(MeterRun& run) {
  std::vector<std::uint32_t> bits = WindowPixels(run.control(fomMain::kPicView)).bits;
  const std::vector<std::uint32_t> graf = WindowPixels(run.control(fomMain::kPicGraf)).bits;
  bits.insert(bits.end(), graf.begin(), graf.end());
  return bits;
}

bool RunWin32Events(const std::function<bool()>& done, int milliseconds) {
  return platform::PumpUntil(done, milliseconds);
}

class LiveE2e : public ::testing::TestWithParam<WriterCase> {};

TEST_P(LiveE2e, AReportWrittenWhileTheWindowIsOpenShows) {
  CheckAReportWrittenWhileOpenShows<MeterRun>(GetParam(), &Shot, &RunWin32Events);
}

INSTANTIATE_TEST_SUITE_P(Writers, LiveE2e, ::testing::ValuesIn(kWriterCases),
                         [](const auto& writer) { return std::string(writer.param.name); });

TEST(LiveCalendarE2e, TheMonthOfTodayMovesOnAtMidnight) {
  CheckTheMonthOfTodayMovesOnAtMidnight<MeterRun>(&RunWin32Events);
}

}  // namespace
}  // namespace kovarine::test
