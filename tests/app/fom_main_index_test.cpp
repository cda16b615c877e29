// The header index of the billing text: the start scans the text and builds none; once the view
// has been left alone for a while after a load, the index is built, and the steps after that
// look at their keys only.
#include <gtest/gtest.h>

#include "tests/app/main_window_fixture.h"

namespace kovarine::test::meter {
namespace {

constexpr int kPause = fomMain::kIndexAfterMilliseconds;

TEST_F(MainWindowTest, TheHeaderIndexWaitsForAPauseAfterTheLastLoad) {
  MeterWindow& meter = Start();
  const auto built = [&meter] { return meter.form.readerCache()->text->search().IsBuilt(); };
  ASSERT_NE(meter.form.readerCache(), nullptr);
  EXPECT_FALSE(built());
  meter.services.timers.Advance(kPause - 1);
  EXPECT_FALSE(built());
  // A step before the pause is over starts it again.
  meter.Key(platform::kKeyLeft);
  meter.services.timers.Advance(kPause - 1);
  EXPECT_FALSE(built());
  meter.services.timers.Advance(1);
  EXPECT_TRUE(built());

  const std::uint64_t plain = meter.form.readerCache()->text->search().PlainBytes();
  for (int step = 0; step < 6; ++step) meter.Key(platform::kKeyLeft);
  EXPECT_EQ(meter.form.readerCache()->text->search().PlainBytes(), plain);
}

}  // namespace
}  // namespace kovarine::test::meter
