// Two meters on one settings folder, as a user runs them: an alert due is shown by one of them
// only; the alerts turned off in one stay off when the other passes a threshold; a view option
// one meter saved is kept when the other closes later, with the later one's place; an option
// both changed is the later one's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/fom_main.h"
#include "platform/file_system.h"
#include "settings/settings_writer.h"
#include "tests/app/main_window_fixture.h"
#include "tests/billing/block_builder.h"
#include "tests/support/fake_clock.h"
#include "tests/support/real_files.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

using test::Block;
using test::Usage;
using test::meter::MeterWindow;

constexpr Date kPresent{2000, 4, 30, 21, 0, 0};
constexpr int kSettled = 1000;

std::string AprilReport(int day, int minutes) {
  return Block(Date{2000, 4, day}, Usage(29, 700), Usage(31, 650), Usage(day, minutes, "10時間コース"));
}

class TwoMetersTest : public ::testing::Test {
 protected:
  TwoMetersTest() : billing(dir.Write("usage.log", AprilReport(10, 100))) {}

  std::unique_ptr<MeterWindow> StartMeter() {
    auto meter = std::make_unique<MeterWindow>("\"" + billing + "\" \"" + dir.File("Kovarine.ini") + "\"", kPresent,
                                               files, 1.0, &clock);
    EXPECT_TRUE(meter->Load());
    return meter;
  }
  // A report appended to the billing file; each meter's watch tells it, and its quiet period runs out.
  void Append(int day, int minutes) {
    std::ofstream(platform::ToFsPath(billing), std::ios::binary | std::ios::app) << AprilReport(day, minutes);
    for (MeterWindow* meter : {first.get(), second.get()}) {
      meter->services.fileWatch.Fire(billing);
      meter->services.timers.Advance(kSettled);
    }
  }
  std::size_t Shown() const { return first->services.notifications.size() + second->services.notifications.size(); }

  test::TempDir dir;
  std::string billing;
  test::RealFiles files;
  test::FakeClock clock{kPresent};
  std::unique_ptr<MeterWindow> first;
  std::unique_ptr<MeterWindow> second;
};

TEST_F(TwoMetersTest, AnAlertDueIsShownOnceByEither) {
  first = StartMeter();
  second = StartMeter();
  // 80 %, 90 %, the pace and 100 % of a 10-hour plan, each once in all.
  for (const auto& [day, minutes] :
       {std::pair{25, 490}, {26, 500}, {28, 545}, {29, 590}, {29, 595}, {30, 600}, {30, 610}}) {
    Append(day, minutes);
  }
  EXPECT_EQ(Shown(), 4U);
  EXPECT_EQ(test::ReadAll(dir.File("Kovarine.alerts")), "alerts on\r\nfired 2000-04 80,90,100,pace 10時間コース\r\n");
}

TEST_F(TwoMetersTest, AlertsTurnedOffInOneStayOffInTheOther) {
  first = StartMeter();
  second = StartMeter();
  first->services.menuChoice = kMenuAlerts;
  first->form.ShowPopupMenu();
  // The second meter's menu shows them off at once, before any report.
  second->services.menuChoice.reset();
  second->form.ShowPopupMenu();
  EXPECT_FALSE(test::FindMenuItem(second->services.menusShown.back(), "料金制度の通知")->checked);
  Append(30, 610);
  EXPECT_EQ(Shown(), 0U);
  EXPECT_EQ(test::ReadAll(dir.File("Kovarine.alerts")), "alerts off\r\n");
  // Turned on again in the second: the month passed its plan, and the alert shows once.
  second->services.menuChoice = kMenuAlerts;
  second->form.ShowPopupMenu();
  Append(30, 620);
  EXPECT_EQ(Shown(), 1U);
  EXPECT_TRUE(first->menu().alertsChecked);
}

TEST_F(TwoMetersTest, AnOptionTheOtherSavedIsKeptWithTheLaterPlace) {
  struct Case {
    const char* name;
    int firstAxisMode;   // what the first meter sets (-1: leaves it at 0), then closes
    int secondAxisMode;  // what the second sets (-1: leaves it at 0), then closes later
    int saved;
  };
  const Case cases[] = {
      {"changed in the first only", 1, -1, 1},
      {"changed in both: the later one's", 1, 2, 2},
      {"changed in the second only", -1, 2, 2},
      {"changed in neither", -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir.path() / "Kovarine.ini");
    first = StartMeter();
    second = StartMeter();
    if (c.firstAxisMode >= 0) first->form.AxisModeCommand(c.firstAxisMode);
    first->window().SetPlacement({10, 20, 346, 139});
    first->window().Close();
    if (c.secondAxisMode >= 0) second->form.AxisModeCommand(c.secondAxisMode);
    second->window().SetPlacement({300, 400, 346, 139});
    second->window().Close();
    const Settings saved = test::meter::ReadSettings(dir.File("Kovarine.ini"));
    EXPECT_EQ(saved.AxisMode, c.saved);
    EXPECT_EQ(saved.Left, 300);
    EXPECT_EQ(saved.Top, 400);
  }
}

}  // namespace
}  // namespace kovarine
