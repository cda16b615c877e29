// The open main window following its billing file and the calendar: notifications, the quiet
// period, the slow look, quiet failures, the calendar rule and the wait for a dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/fom_main.h"
#include "platform/file_access.h"
#include "platform/file_system.h"
#include "settings/settings_writer.h"
#include "tests/app/main_window_fixture.h"
#include "tests/billing/block_builder.h"
#include "tests/support/design_window.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_platform.h"
#include "tests/support/real_files.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

using test::DailyReports;

constexpr Date kPresent{2000, 3, 10, 12, 0, 0};
constexpr Date kFirstReport{1999, 11, 1};
constexpr Date kLastReport{2000, 3, 5};
// Longer than any quiet period and shorter than the slow look.
constexpr int kSettled = 1000;
// Longer than the slow look.
constexpr int kLookedAgain = 10000;

// The real file system; counts the reads of the main billing file, fails every read while
// `failing` is set, and gives every file the time stamp `frozenTime` while that is set (a file
// system of one-second time stamps, as writes within a second see it).
class CountingFiles final : public test::RealFiles {
 public:
  std::optional<std::string> ReadBytes(std::string_view path, std::uintmax_t length) override {
    if (path == mainPath) ++mainReads;
    if (failing) return std::nullopt;
    return RealFiles::ReadBytes(path, length);
  }
  std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view path) override {
    if (frozenTime) return frozenTime;
    return RealFiles::LastWriteTime(path);
  }

  std::string mainPath;
  int mainReads = 0;
  bool failing = false;
  std::optional<std::filesystem::file_time_type> frozenTime;
};

class LiveTest : public ::testing::Test {
 protected:
  LiveTest() : billing(dir.Write("usage.log", DailyReports(kFirstReport, kLastReport))) {
    files.mainPath = billing;
  }

  // Starts the window at `now` in the view mode given; Load must succeed.
  void Start(std::int32_t viewMode = 1, Date now = kPresent) {
    clock.present = now;
    Settings settings{};
    RegDatInit(settings, ScreenSize{1024, 768, test::kDesignWindow});
    settings.ViewMode = viewMode;
    const std::string settingsPath = dir.Write("Kovarine.ini", FormatSettings(settings));
    meter = std::make_unique<test::meter::MeterWindow>(services, "\"" + billing + "\" \"" + settingsPath + "\"", now,
                                                       files, &clock);
    ASSERT_TRUE(meter->Load());
    files.mainReads = 0;
    ForgetDrawing();
  }

  void Append(const std::string& path, const Date& from, const Date& to) {
    std::ofstream out(platform::ToFsPath(path), std::ios::binary | std::ios::app);
    out << DailyReports(from, to);
  }
  // A report block of `day` added to the billing file, and its notification.
  void AppendReport(const Date& day) {
    Append(billing, day, day);
    services.fileWatch.Fire(billing);
  }

  void ForgetDrawing() { meter->ForgetDrawing(); }
  bool Redrawn() { return meter->Redrawn(); }
  // Whether the panel's drawing holds this text.
  bool Shows(std::string_view text) {
    return meter->host.picture(fomMain::kPicView).recording().TextCall(text).has_value();
  }
  const GraphState& graph() const { return meter->form.state().graph; }
  int Records() const { return graph().table.DatCount; }
  bool EndedOrTold() const {
    return !services.messages.empty() || services.endProgramCalls > 0 || meter->form.programEnd() != ProgramEnd::Running;
  }

  test::TempDir dir;
  std::string billing;
  CountingFiles files;
  test::FakeClock clock{kPresent};
  test::FakeServices services;
  std::unique_ptr<test::meter::MeterWindow> meter;
};

TEST_F(LiveTest, WatchesTheBillingFileFromLoadUntilClose) {
  Start();
  EXPECT_EQ(services.fileWatch.Watched(), std::vector<std::string>{billing});
  EXPECT_EQ(services.timers.Active(), 2);  // the slow look, and the pause before the text's index
  meter->host.fakeWindow().Close();
  EXPECT_TRUE(services.fileWatch.Watched().empty());
  EXPECT_EQ(services.timers.Active(), 0);
  AppendReport(Date{2000, 3, 6});
  services.timers.Advance(kLookedAgain);
  EXPECT_FALSE(Redrawn());
}

TEST_F(LiveTest, ANotificationReloadsAndRedrawsOnceTheFileIsQuiet) {
  Start();
  ASSERT_EQ(Records(), 5);
  AppendReport(Date{2000, 3, 6});
  services.timers.Advance(50);  // the writer may not be done yet
  EXPECT_EQ(files.mainReads, 0);
  EXPECT_FALSE(Redrawn());
  services.timers.Advance(kSettled);
  EXPECT_EQ(files.mainReads, 1);
  EXPECT_EQ(Records(), 6);
  EXPECT_TRUE(Shows(" 2000年 3月"));
  EXPECT_TRUE(meter->host.picture(fomMain::kPicGraf).repaints > 0 ||
              !meter->host.picture(fomMain::kPicGraf).recording().calls.empty());
  EXPECT_FALSE(EndedOrTold());
  // Not a user's step: the pointer never changed.
  EXPECT_TRUE(meter->host.fakeWindow().busyCursor.empty());
}

TEST_F(LiveTest, ABurstOfWritesMakesOneReload) {
  Start();
  for (int day = 6; day <= 9; ++day) {
    AppendReport(Date{2000, 3, day});
    services.timers.Advance(100);
    services.fileWatch.Fire(billing);  // notifications come repeated
    services.timers.Advance(50);
  }
  EXPECT_EQ(files.mainReads, 0);
  services.timers.Advance(kSettled);
  EXPECT_EQ(files.mainReads, 1);
  EXPECT_EQ(Records(), 9);
}

TEST_F(LiveTest, AFolderThatIsNeverQuietStillRefreshesWithinASecond) {
  Start();
  AppendReport(Date{2000, 3, 6});
  // Another file of the folder written every 100 ms.
  int waited = 0;
  while (Records() == 5 && waited < 3000) {
    services.fileWatch.Fire(dir.File("dialer.log"));
    services.timers.Advance(100);
    waited += 100;
  }
  EXPECT_EQ(Records(), 6);
  EXPECT_LE(waited, 1100);
  EXPECT_EQ(files.mainReads, 1);
  // While the folder stays busy, the billing file is looked at about once a second, not read.
  for (int i = 0; i < 30; ++i) {
    services.fileWatch.Fire(dir.File("dialer.log"));
    services.timers.Advance(100);
  }
  EXPECT_EQ(files.mainReads, 1);
}

TEST_F(LiveTest, ANotificationWithoutAChangeReadsAndDrawsNothing) {
  Start();
  dir.Write("other.txt", "a file beside the billing file");
  services.fileWatch.Fire(dir.File("other.txt"));
  services.timers.Advance(kLookedAgain);
  EXPECT_EQ(files.mainReads, 0);
  EXPECT_FALSE(Redrawn());
}

TEST_F(LiveTest, AContinuationFileThatAppearsIsRead) {
  Start();
  const std::string part = billing.substr(0, billing.size() - 3) + "g00";
  Append(part, Date{2000, 3, 6}, Date{2000, 3, 7});
  services.fileWatch.Fire(part);
  services.timers.Advance(kSettled);
  EXPECT_EQ(Records(), 7);
  EXPECT_TRUE(Redrawn());
  // The folder's one watch serves the new part too: no watch of its own.
  EXPECT_EQ(services.fileWatch.Watched(), (std::vector<std::string>{billing}));
  meter->host.fakeWindow().Close();
  EXPECT_TRUE(services.fileWatch.Watched().empty());
}

// The writer of a split file appends only to its last part: the main file's time stamp and the
// number of parts stay, which a user's step takes for an unchanged file; the refresh does not.
TEST_F(LiveTest, AContinuationFileThatGrowsWhileTheMainFileStaysIsReadAgain) {
  const std::string part = billing.substr(0, billing.size() - 3) + "g00";
  Append(part, Date{2000, 3, 6}, Date{2000, 3, 6});
  Start();
  ASSERT_EQ(Records(), 6);
  Append(part, Date{2000, 3, 7}, Date{2000, 3, 7});
  services.fileWatch.Fire(part);
  services.timers.Advance(kSettled);
  EXPECT_EQ(files.mainReads, 1);
  EXPECT_EQ(Records(), 7);
  EXPECT_TRUE(Redrawn());
  // Nothing changed since: the next look reads nothing.
  ForgetDrawing();
  services.timers.Advance(kLookedAgain);
  EXPECT_EQ(files.mainReads, 1);
  EXPECT_FALSE(Redrawn());
}

TEST_F(LiveTest, AStepAfterAContinuationFileGrewKeepsTheCachesRule) {
  const std::string part = billing.substr(0, billing.size() - 3) + "g00";
  Append(part, Date{2000, 3, 6}, Date{2000, 3, 6});
  services.fileWatch.watchable = false;
  Start();
  Append(part, Date{2000, 3, 7}, Date{2000, 3, 7});
  meter->form.KeyDown(platform::kKeyLeft, {});
  meter->form.KeyUp(platform::kKeyLeft, {});
  meter->form.KeyDown(platform::kKeyRight, {});
  meter->form.KeyUp(platform::kKeyRight, {});
  EXPECT_EQ(files.mainReads, 0);
  EXPECT_EQ(Records(), 6);
  services.timers.Advance(kLookedAgain);  // the look compares every file
  EXPECT_EQ(Records(), 7);
}

// Two appends within the time stamp's resolution: the stamp stays, the length does not. Both the
// notification and, without notifications, the slow look find the second one.
class OneTimeStampTest : public LiveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OneTimeStampTest, TwoAppendsUnderOneTimeStampAreBothShown) {
  const bool watchable = GetParam();
  files.frozenTime = std::filesystem::file_time_type{} + std::chrono::hours(24 * 365 * 30);
  services.fileWatch.watchable = watchable;
  Start();
  ASSERT_EQ(Records(), 5);
  for (const int day : {6, 7}) {
    AppendReport(Date{2000, 3, day});
    services.timers.Advance(watchable ? kSettled : kLookedAgain);
    EXPECT_EQ(Records(), day);
  }
  EXPECT_EQ(files.mainReads, 2);
  EXPECT_TRUE(Redrawn());
  EXPECT_FALSE(EndedOrTold());
}

INSTANTIATE_TEST_SUITE_P(NotifiedOrLookedAt, OneTimeStampTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Notified" : "LookedAt"; });

TEST_F(LiveTest, AFileReplacedInABurstIsReadOnceTheNewOneIsThere) {
  Start();
  // A writer that removes the old file and puts the longer one in its place.
  std::filesystem::remove(platform::ToFsPath(billing));
  services.fileWatch.Fire(billing);
  services.timers.Advance(100);
  dir.Write("usage.log", DailyReports(kFirstReport, Date{2000, 3, 8}));
  services.fileWatch.Fire(billing);
  services.timers.Advance(kSettled);
  EXPECT_EQ(files.mainReads, 1);
  EXPECT_EQ(Records(), 8);
}

TEST_F(LiveTest, AFileThatIsGoneShowsTheViewOfNoFileAndOneThatComesBackIsRead) {
  Start();
  std::filesystem::remove(platform::ToFsPath(billing));
  services.fileWatch.Fire(billing);
  services.timers.Advance(kSettled);
  EXPECT_EQ(Records(), 0);
  EXPECT_TRUE(Redrawn());
  EXPECT_FALSE(EndedOrTold());
  dir.Write("usage.log", DailyReports(kFirstReport, kLastReport));
  services.fileWatch.Fire(billing);
  services.timers.Advance(kSettled);
  EXPECT_EQ(Records(), 5);
}

// A billing folder that is made after the start (a share mounted later, a writer's first run):
// the slow look reads the file and makes the watch, and later writes show as soon as they settle.
TEST_F(LiveTest, ABillingFolderMadeAfterTheStartIsWatchedFromTheNextLook) {
  billing = dir.File("later/usage.log");
  files.mainPath = billing;
  Start();
  EXPECT_EQ(Records(), 0);
  EXPECT_TRUE(services.fileWatch.Watched().empty());
  services.timers.Advance(kLookedAgain);
  EXPECT_TRUE(services.fileWatch.Watched().empty());  // still no folder

  std::filesystem::create_directory(dir.path() / "later");
  dir.Write("later/usage.log", DailyReports(kFirstReport, kLastReport));
  services.timers.Advance(kLookedAgain);
  EXPECT_EQ(Records(), 5);
  EXPECT_EQ(services.fileWatch.Watched(), std::vector<std::string>{billing});
  AppendReport(Date{2000, 3, 6});
  services.timers.Advance(kSettled);
  EXPECT_EQ(Records(), 6);
  EXPECT_FALSE(EndedOrTold());
  // Made once: the looks that follow keep the one watch.
  services.timers.Advance(kLookedAgain);
  EXPECT_EQ(services.fileWatch.Watched().size(), 1U);
}

TEST_F(LiveTest, WithoutNotificationsTheSlowLookFindsTheChange) {
  services.fileWatch.watchable = false;
  Start();
  Append(billing, Date{2000, 3, 6}, Date{2000, 3, 6});
  services.timers.Advance(kSettled);
  EXPECT_EQ(Records(), 5);
  services.timers.Advance(kLookedAgain);
  EXPECT_EQ(Records(), 6);
  EXPECT_EQ(files.mainReads, 1);
}

TEST_F(LiveTest, AFailingReadKeepsTheViewSaysNothingAndIsTriedAgain) {
  Start();
  const RecordTable before = graph().table;
  files.failing = true;
  AppendReport(Date{2000, 3, 6});
  services.timers.Advance(kSettled);
  EXPECT_EQ(files.mainReads, 1);
  EXPECT_FALSE(EndedOrTold());
  EXPECT_FALSE(Redrawn());
  EXPECT_EQ(Records(), before.DatCount);
  EXPECT_EQ(graph().table.records[4].minutes, before.records[4].minutes);
  // The writer lets go of the file: the slow look reads it.
  files.failing = false;
  services.timers.Advance(kLookedAgain);
  EXPECT_EQ(Records(), 6);
  EXPECT_TRUE(Redrawn());
  EXPECT_FALSE(EndedOrTold());
}

TEST_F(LiveTest, AStepAfterAQuietFailureStillTellsTheUserAndStops) {
  Start();
  files.failing = true;
  AppendReport(Date{2000, 3, 6});
  services.timers.Advance(kSettled);
  ASSERT_FALSE(EndedOrTold());
  meter->form.KeyDown(platform::kKeyLeft, {});
  ASSERT_EQ(services.messages.size(), 1U);
  EXPECT_EQ(services.messages[0].text, billing + " の読取に失敗しました");
  EXPECT_EQ(meter->form.programEnd(), ProgramEnd::EmergencyStop);
  EXPECT_EQ(services.endProgramCalls, 1);
  EXPECT_TRUE(services.fileWatch.Watched().empty());
}

TEST_F(LiveTest, NoRefreshRunsWhileADialogIsOpen) {
  Start();
  bool redrawnInside = true;
  services.onModal = [&](platform::FormHandlers&, test::FakeFormHost&) {
    AppendReport(Date{2000, 3, 6});
    services.timers.Advance(kLookedAgain);
    redrawnInside = Redrawn() || Records() != 5;
  };
  meter->form.VersionCommand();
  EXPECT_EQ(services.modalRuns, 1);
  EXPECT_FALSE(redrawnInside);
  // Once the dialog has closed, the refresh runs on its own.
  EXPECT_FALSE(Redrawn());
  services.timers.Advance(kSettled);
  EXPECT_EQ(Records(), 6);
  EXPECT_TRUE(Redrawn());
}

TEST_F(LiveTest, NoRefreshRunsWhileThePopupMenuIsOpen) {
  Start();
  bool redrawnInside = true;
  services.onMenu = [&] {
    AppendReport(Date{2000, 3, 6});
    services.timers.Advance(kLookedAgain);
    redrawnInside = Redrawn() || Records() != 5;
  };
  meter->form.ShowPopupMenu();  // dismissed
  EXPECT_EQ(services.menusShown.size(), 1U);
  EXPECT_FALSE(redrawnInside);
  services.timers.Advance(kSettled);
  EXPECT_EQ(Records(), 6);
}

TEST_F(LiveTest, NoRefreshRunsWhileAStepsMessageIsShown) {
  Start();
  // The step's read fails; while its message is up, the file changes and time passes.
  files.failing = true;
  Append(billing, Date{2000, 3, 6}, Date{2000, 3, 6});
  int redrawsInside = 0;
  services.onMessage = [&] {
    services.fileWatch.Fire(billing);
    services.timers.Advance(kLookedAgain);
    redrawsInside += Redrawn() ? 1 : 0;
  };
  meter->form.KeyDown(platform::kKeyRight, {});
  EXPECT_EQ(services.messages.size(), 1U);
  EXPECT_EQ(redrawsInside, 0);
  services.timers.Advance(kLookedAgain);
  EXPECT_EQ(meter->form.programEnd(), ProgramEnd::EmergencyStop);
  EXPECT_EQ(files.mainReads, 1);  // the step's own read only
}

struct CalendarCase {
  std::string_view name;
  std::int32_t viewMode;
  Date start;       // the present at start-up
  int stepsBack;    // steps the user takes before the date moves on
  Date moveTo;      // the next present
  Date viewDate;    // where the view is then
  std::string_view title;
};

void PrintTo(const CalendarCase& c, std::ostream* os) { *os << c.name; }

class CalendarTest : public LiveTest, public ::testing::WithParamInterface<CalendarCase> {};

TEST_P(CalendarTest, TheViewOfTodayMovesWithTheDate) {
  const CalendarCase& c = GetParam();
  Start(c.viewMode, c.start);
  for (int i = 0; i < c.stepsBack; ++i) {
    meter->form.KeyDown(platform::kKeyLeft, {});
    meter->form.KeyUp(platform::kKeyLeft, {});
  }
  ForgetDrawing();
  clock.present = c.moveTo;
  services.timers.Advance(kLookedAgain);
  EXPECT_EQ(graph().ViewDate, c.viewDate);
  const bool moved = c.viewDate == c.moveTo;
  EXPECT_EQ(Redrawn(), moved);
  if (moved) {
    EXPECT_TRUE(Shows(c.title));
  }
  EXPECT_FALSE(EndedOrTold());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DateMovesOn, CalendarTest, ::testing::Values(
  CalendarCase{"MonthlyAtAMonthsEnd", 1, {2000, 2, 29, 23, 59, 58}, 0, {2000, 3, 1, 0, 0, 3},
               {2000, 3, 1, 0, 0, 3}, " 2000年 3月"},
  CalendarCase{"MonthlyAtAYearsEnd", 1, {1999, 12, 31, 23, 59, 0}, 0, {2000, 1, 1, 0, 0, 1},
               {2000, 1, 1, 0, 0, 1}, " 2000年 1月"},
  CalendarCase{"YearlyAtAYearsEnd", 0, {1999, 12, 31, 23, 59, 0}, 0, {2000, 1, 1, 0, 0, 1},
               {2000, 1, 1, 0, 0, 1}, " 2000年"},
  CalendarCase{"YearlyStaysAtAMonthsEnd", 0, {2000, 1, 31, 23, 59, 0}, 0, {2000, 2, 1, 0, 0, 1},
               {2000, 1, 31, 23, 59, 0}, ""},
  CalendarCase{"MonthlyStaysWithinTheMonth", 1, {2000, 2, 1, 23, 59, 0}, 0, {2000, 2, 2, 0, 0, 1},
               {2000, 2, 1, 23, 59, 0}, ""},
  CalendarCase{"MonthlySteppedAwayStays", 1, {2000, 2, 29, 23, 59, 0}, 1, {2000, 3, 1, 0, 0, 1},
               {2000, 1, 29, 23, 59, 0}, ""},
  CalendarCase{"YearlySteppedAwayStays", 0, {1999, 12, 31, 23, 59, 0}, 1, {2000, 1, 1, 0, 0, 1},
               {1998, 12, 31, 23, 59, 0}, ""}));
// clang-format on

TEST_F(LiveTest, ACalendarMoveWhoseReadFailsIsTriedAgain) {
  Start(1, Date{2000, 2, 29, 23, 59, 0});
  files.failing = true;
  Append(billing, Date{2000, 3, 6}, Date{2000, 3, 6});
  clock.present = Date{2000, 3, 1, 0, 0, 1};
  services.timers.Advance(kLookedAgain);
  EXPECT_EQ(graph().ViewDate.month, 2);  // the view stays as drawn
  EXPECT_FALSE(Redrawn());
  EXPECT_FALSE(EndedOrTold());
  files.failing = false;
  services.timers.Advance(kLookedAgain);
  EXPECT_EQ(graph().ViewDate, (Date{2000, 3, 1, 0, 0, 1}));
  EXPECT_EQ(Records(), 6);
}

}  // namespace
}  // namespace kovarine
