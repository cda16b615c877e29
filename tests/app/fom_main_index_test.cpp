// The header index of the billing text: the start scans the text and builds none; once the view
// has been left alone for a while after a load, the index is built, and the steps after that
// look at their keys only.
#include <gtest/gtest.h>

#include "tests/app/main_window_fixture.h"

namespace kovarine::test::meter {
namespace {

constexpr int kPause = fomMain::kIndexAfterMilliseconds;

// The header search of the text the window's reader holds, or nothing before its Load.
const HeadSearch* SearchOf(const fomMain& form) {
  const LogCache* cache = form.readerCache();
  return cache != nullptr && cache->text != nullptr ? &cache->text->search() : nullptr;
}

TEST_F(MainWindowTest, TheHeaderIndexWaitsForAPauseAfterTheLastLoad) {
  MeterWindow& meter = Start();
  const auto built = [&meter] { return SearchOf(meter.form) != nullptr && SearchOf(meter.form)->IsBuilt(); };
  ASSERT_NE(SearchOf(meter.form), nullptr);
  EXPECT_FALSE(built());
  meter.services.timers.Advance(kPause - 1);
  EXPECT_FALSE(built());
  // A step before the pause is over starts it again.
  meter.Key(platform::kKeyLeft);
  meter.services.timers.Advance(kPause - 1);
  EXPECT_FALSE(built());
  meter.services.timers.Advance(1);
  EXPECT_TRUE(built());

  const HeadSearch* search = SearchOf(meter.form);
  ASSERT_NE(search, nullptr);
  const std::uint64_t plain = search->PlainBytes();
  for (int step = 0; step < 6; ++step) meter.Key(platform::kKeyLeft);
  EXPECT_EQ(search->PlainBytes(), plain);
}

}  // namespace
}  // namespace kovarine::test::meter
