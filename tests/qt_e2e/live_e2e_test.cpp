// The live table (tests/support/live_table.h) on Qt: QFileSystemWatcher and QTimer for real, and
// the window grabbed as a picture.
#include "tests/support/live_table.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/qt_e2e/meter_run.h"

namespace kovarine::test {
namespace {

QImage Shot(MeterRun& run) { return run.window().grab().toImage(); }

bool RunQtEvents(const std::function<bool()>& done, int milliseconds) { return QTest::qWaitFor(done, milliseconds); }

class LiveE2e : public ::testing::TestWithParam<WriterCase> {};

TEST_P(LiveE2e, AReportWrittenWhileTheWindowIsOpenShows) {
  CheckAReportWrittenWhileOpenShows<MeterRun>(GetParam(), &Shot, &RunQtEvents);
}

INSTANTIATE_TEST_SUITE_P(Writers, LiveE2e, ::testing::ValuesIn(kWriterCases),
                         [](const auto& writer) { return std::string(writer.param.name); });

TEST(LiveCalendarE2e, TheMonthOfTodayMovesOnAtMidnight) { CheckTheMonthOfTodayMovesOnAtMidnight<MeterRun>(&RunQtEvents); }

}  // namespace
}  // namespace kovarine::test
