// The open meter's plan alerts through the fake platform: each threshold once as reports arrive,
// nothing again after a restart, nothing while turned off, the state in its own file beside the
// settings file (in memory without one), and the running month whatever the view shows.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/fom_main.h"
#include "platform/file_system.h"
#include "settings/settings_writer.h"
#include "tests/billing/block_builder.h"
#include "tests/support/fake_clock.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/real_files.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

using test::Block;
using test::Usage;

constexpr Date kPresent{2000, 4, 30, 21, 0, 0};
constexpr int kSettled = 1000;  // longer than the quiet period after a notification

// A report of day `day` of April 2000: February and March final, April's running total.
std::string AprilReport(int day, int minutes, const std::string& plan = "10時間コース") {
  return Block(Date{2000, 4, day}, Usage(29, 700), Usage(31, 650), Usage(day, minutes, plan));
}

class MeterAlertsTest : public ::testing::Test {
 protected:
  MeterAlertsTest() : billing(dir.Write("usage.log", AprilReport(10, 100))) {}

  // Starts a meter on the billing file with the settings path given (empty: none).
  void Start(const std::string& settingsPath) {
    std::string arguments = "\"" + billing + "\"";
    if (!settingsPath.empty()) arguments += " \"" + settingsPath + "\"";
    // A window and services of its own for each run, as a program started again has.
    meter.reset();
    meter = std::make_unique<test::meter::MeterWindow>(arguments, kPresent, files, 1.0, &clock);
    ASSERT_TRUE(meter->Load());
  }
  void Start() { Start(SettingsPath()); }
  void Restart() {
    meter->window().Close();
    const std::string settingsPath = meter->form.state().settingsPath;
    Start(settingsPath);
  }

  std::string SettingsPath() const { return dir.File("Kovarine.ini"); }
  std::string AlertsPath() const { return dir.File("Kovarine.alerts"); }

  // A report appended to the billing file, its notification, and the quiet period run out.
  void Append(int day, int minutes, const std::string& plan = "10時間コース") {
    std::ofstream(platform::ToFsPath(billing), std::ios::binary | std::ios::app) << AprilReport(day, minutes, plan);
    meter->services.fileWatch.Fire(billing);
    meter->services.timers.Advance(kSettled);
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const platform::Notification& shown : meter->services.notifications) titles.push_back(shown.title);
    return titles;
  }
  void ChooseAlertsItem() {
    meter->services.menuChoice = kMenuAlerts;
    meter->form.ShowPopupMenu();
  }
  const platform::MenuItem* AlertsItem() {
    meter->services.menuChoice.reset();
    meter->form.ShowPopupMenu();
    return test::FindMenuItem(meter->services.menusShown.back(), "料金制度の通知");
  }

  test::TempDir dir;
  std::string billing;
  test::RealFiles files;
  test::FakeClock clock{kPresent};
  std::unique_ptr<test::meter::MeterWindow> meter;
};

TEST_F(MeterAlertsTest, EachThresholdOnceAsReportsArriveAndNoneAfterARestart) {
  Start();
  EXPECT_TRUE(meter->services.notifications.empty());
  // On a 10-hour plan: 80 % is 480 minutes, 90 % 540; the projection passes 600 on the 29th.
  Append(25, 490);
  Append(26, 500);
  Append(28, 545);
  Append(29, 590);
  Append(29, 595);
  Append(30, 600);
  Append(30, 610);
  const std::vector<std::string> expected = {
      "利用時間が料金制度の80%に達しました", "利用時間が料金制度の90%に達しました",
      "このままでは料金制度の時間を超えます", "利用時間が料金制度の時間に達しました"};
  EXPECT_EQ(Titles(), expected);
  EXPECT_NE(meter->services.notifications.at(2).body.find("4月30日ごろ料金制度の時間を超える見込みです"), std::string::npos)
      << meter->services.notifications.at(2).body;
  EXPECT_EQ(test::ReadAll(AlertsPath()), "alerts on\r\nfired 2000-04 80,90,100,pace 10時間コース\r\n");

  Restart();
  Append(30, 620);
  EXPECT_TRUE(meter->services.notifications.empty());
  // The settings file keeps its own twelve lines.
  EXPECT_EQ(test::ReadAll(SettingsPath()).find("alert"), std::string::npos);
}

TEST_F(MeterAlertsTest, TurnedOffByItsMenuItemShowsNothingAndStaysOff) {
  Start();
  EXPECT_TRUE(AlertsItem()->checked);
  ChooseAlertsItem();
  EXPECT_FALSE(AlertsItem()->checked);
  EXPECT_EQ(test::ReadAll(AlertsPath()), "alerts off\r\n");
  Append(25, 490);
  Append(30, 650);
  Restart();
  EXPECT_FALSE(AlertsItem()->checked);
  Append(30, 660);
  EXPECT_TRUE(meter->services.notifications.empty());

  // Turned on again, it looks at the month at once: one notification of the weightiest alert.
  ChooseAlertsItem();
  EXPECT_TRUE(AlertsItem()->checked);
  EXPECT_EQ(Titles(), std::vector<std::string>{"利用時間が料金制度の時間に達しました"});
  EXPECT_EQ(test::ReadAll(AlertsPath()), "alerts on\r\nfired 2000-04 80,90,100 10時間コース\r\n");
}

TEST_F(MeterAlertsTest, WithoutASettingsPathTheStateLivesInMemoryOnly) {
  Start("");
  Append(25, 490);
  Append(26, 500);
  ChooseAlertsItem();
  Append(30, 650);
  EXPECT_EQ(Titles(), std::vector<std::string>{"利用時間が料金制度の80%に達しました"});
  // Only the billing file: nothing was written beside it.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"usage.log"});
  // A new run knows nothing of the last one.
  Restart();
  EXPECT_EQ(Titles(), std::vector<std::string>{"利用時間が料金制度の時間に達しました"});
}

// The alerts follow the month of today, whichever period the window shows.
TEST_F(MeterAlertsTest, TheRunningMonthIsWatchedWhateverTheViewShows) {
  Start();
  meter->form.ViewCommand(0);  // the yearly graph
  Append(25, 490);
  meter->form.ViewCommand(1);
  meter->form.KeyDown(platform::kKeyLeft, {});  // March
  meter->form.KeyUp(platform::kKeyLeft, {});
  ASSERT_EQ(meter->form.state().graph.ViewDate.month, 3);
  Append(28, 545);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"利用時間が料金制度の80%に達しました", "利用時間が料金制度の90%に達しました"}));
}

TEST_F(MeterAlertsTest, APlanWithoutHoursOrANewPlanDecidesAfresh) {
  Start();
  Append(25, 490, "ﾃﾚﾎｰﾀﾞｲ");
  EXPECT_TRUE(meter->services.notifications.empty());
  Append(26, 500);
  Append(27, 510, "20時間コース");  // 42 %, on pace for 567 minutes of 1200
  Append(28, 520);                  // back on the 10-hour plan: its 80 % was shown
  EXPECT_EQ(Titles(), std::vector<std::string>{"利用時間が料金制度の80%に達しました"});
}

// GetDat only loads: the records of a report added meanwhile come in and the view knows their
// files, but the plan alerts look only in the steps after a load, which its callers run.
TEST_F(MeterAlertsTest, GetDatOnlyLoadsAndTheStepsAfterItLookAtTheAlerts) {
  Start();
  const FileKey before = meter->form.state().live.shownKey;
  std::ofstream(platform::ToFsPath(billing), std::ios::binary | std::ios::app) << AprilReport(25, 490);
  // A time stamp of its own, however fast the write followed the start.
  const std::filesystem::path path = platform::ToFsPath(billing);
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(10));
  ASSERT_GE(meter->form.GetDat(), 0);
  EXPECT_NE(meter->form.state().live.shownKey, before);
  EXPECT_TRUE(meter->services.notifications.empty());
  meter->form.AfterLoad();
  EXPECT_EQ(Titles(), std::vector<std::string>{"利用時間が料金制度の80%に達しました"});
}

}  // namespace
}  // namespace kovarine
