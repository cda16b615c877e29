#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/app/main_window_fixture.h"

namespace kovarine {
namespace {

using platform::kKeyEscape;
using platform::kKeyLeft;
using platform::kKeyRight;
using platform::kKeySpace;
using platform::Modifiers;
using test::FakePicture;
using test::meter::MeterWindow;
using test::ReadAll;
using test::meter::ShownFrame;
using test::meter::SomeSettings;

constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};

// One arrow press with what must hold after it: the date reached, the title drawn for it and
// whether its period has records. The date is the start of the next step, so the steps of a case
// form a chain.
struct Step {
  int key;
  Date date;
  std::string_view title;
  bool hasRecords;
};

// A chain of steps from one start date; viewMode 0 steps by years, 1 by months.
struct NavigationCase {
  std::string_view name;
  Date start;
  std::int32_t viewMode;
  std::vector<Step> steps;
};

// GoogleTest finds this by overload and prints the name of a failing case; without it the struct
// would appear as raw bytes.
void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.name; }

// The window fixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NavigationTest : public test::meter::MainWindowTest, public ::testing::WithParamInterface<NavigationCase> {};

// Checks the pressed frame between key down and key up, then the reloaded period. A day the target
// month lacks is cut to its last day and stays cut: 31 January 2000 goes right to 29 February, and
// left again to 29 January, not the 31st.
TEST_P(NavigationTest, StepsReloadAndRedrawTheYearOrMonth) {
  const NavigationCase& c = GetParam();
  Settings settings = SomeSettings();
  settings.ViewMode = c.viewMode;
  WriteSettings(settings);
  MeterWindow& window = Start(c.start);

  // Grows with the steps, as the window's own log does, so each comparison covers the whole run
  // and a second reload in one step would show up.
  std::vector<bool> busy;
  for (const Step& step : c.steps) {
    SCOPED_TRACE(FormatIsoDate(step.date));
    // Any key other than the left arrow counts as the right one here, so a case may hold only
    // these two.
    const int button = step.key == kKeyLeft ? fomMain::kPicLeftButton : fomMain::kPicRightButton;
    const int rest = step.key == kKeyLeft ? 0 : 2;
    window.form.KeyDown(step.key, {});
    EXPECT_EQ(ShownFrame(window.picture(button)), rest + 1);
    window.form.KeyUp(step.key, {});
    EXPECT_EQ(ShownFrame(window.picture(button)), rest);

    const GraphState& graph = window.graph();
    EXPECT_EQ(graph.ViewDate, step.date);
    EXPECT_TRUE(window.picture(fomMain::kPicView).recording().TextCall(step.title).has_value());
    EXPECT_EQ(graph.table.DatCount > 0, step.hasRecords);
    for (int i = 0; i < graph.table.DatCount; ++i) {
      const Date& date = graph.table.records[static_cast<std::size_t>(i)].date;
      EXPECT_EQ(date.year, step.date.year);
      // A yearly table spans several months, so only its year can be compared.
      if (c.viewMode != 0) {
        EXPECT_EQ(date.month, step.date.month);
      }
    }
    // Each step turns the busy cursor on once for the reload and off again after it.
    busy.insert(busy.end(), {true, false});
    EXPECT_EQ(window.window().busyCursor, busy);
  }
  EXPECT_EQ(window.services.beeps, 0);
  EXPECT_TRUE(window.services.messages.empty());
}

// The billing file reports from 1 January 1999 to 10 March 2000; time of day is kept.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, NavigationTest, ::testing::Values(
  NavigationCase{"MonthEndsInALeapYear", {2000, 1, 31, 12, 0, 0}, 1, {
      {kKeyRight, {2000, 2, 29, 12, 0, 0}, " 2000年 2月", true},
      {kKeyLeft, {2000, 1, 29, 12, 0, 0}, " 2000年 1月", true},
      {kKeyLeft, {1999, 12, 29, 12, 0, 0}, " 1999年 12月", true}}},
  NavigationCase{"MonthEndsInACommonYear", {1999, 1, 31, 8, 15, 30}, 1, {
      {kKeyRight, {1999, 2, 28, 8, 15, 30}, " 1999年 2月", true},
      {kKeyLeft, {1999, 1, 28, 8, 15, 30}, " 1999年 1月", true},
      // Before the first report: only the final totals that January's reports carry.
      {kKeyLeft, {1998, 12, 28, 8, 15, 30}, " 1998年 12月", true}}},
  NavigationCase{"BackFromTheLastOfMarch", {2000, 3, 31, 0, 0, 0}, 1, {
      {kKeyLeft, {2000, 2, 29, 0, 0, 0}, " 2000年 2月", true},
      {kKeyRight, {2000, 3, 29, 0, 0, 0}, " 2000年 3月", true},
      {kKeyRight, {2000, 4, 29, 0, 0, 0}, " 2000年 4月", false}}},
  NavigationCase{"YearlyFromALeapDay", {2000, 2, 29, 12, 0, 0}, 0, {
      {kKeyLeft, {1999, 2, 28, 12, 0, 0}, " 1999年", true},
      {kKeyRight, {2000, 2, 28, 12, 0, 0}, " 2000年", true}}},
  NavigationCase{"YearlyIntoTheFuture", {2000, 2, 29, 12, 0, 0}, 0, {
      {kKeyRight, {2001, 2, 28, 12, 0, 0}, " 2001年", false},
      {kKeyRight, {2002, 2, 28, 12, 0, 0}, " 2002年", false},
      {kKeyLeft, {2001, 2, 28, 12, 0, 0}, " 2001年", false}}}));
// clang-format on

class KeysTest : public test::meter::MainWindowTest {
 protected:
  // What a key may change, to see that nothing did.
  void ExpectUntouched(MeterWindow& window, const Date& date, std::int32_t posMode) {
    EXPECT_EQ(window.graph().ViewDate, date);
    EXPECT_EQ(window.graph().PosMode, posMode);
    EXPECT_TRUE(window.window().busyCursor.empty());
    EXPECT_FALSE(window.window().closed);
    EXPECT_EQ(ShownFrame(window.picture(fomMain::kPicLeftButton)), 0);
    EXPECT_EQ(ShownFrame(window.picture(fomMain::kPicRightButton)), 2);
    EXPECT_EQ(window.form.programEnd(), ProgramEnd::Running);
  }
};

TEST_F(KeysTest, KeysWithAModifierDoNothingAndDoNotBeep) {
  MeterWindow& window = Start();
  // ExpectUntouched looks at the two arrow buttons only, so the lamp's frame is remembered and
  // compared separately.
  const int frame = ShownFrame(window.picture(fomMain::kPicPosOption));
  for (const int key : {kKeyLeft, kKeyRight, kKeySpace, kKeyEscape, platform::kKeyUp, 65}) {
    for (const Modifiers modifiers : {kShift, kCtrl, kAlt, Modifiers{true, true, true}}) {
      window.Key(key, modifiers);
    }
  }
  ExpectUntouched(window, test::meter::kPresent, 0);
  EXPECT_EQ(ShownFrame(window.picture(fomMain::kPicPosOption)), frame);
  EXPECT_EQ(window.services.beeps, 0);
}

TEST_F(KeysTest, KeysWithoutAMeaningBeepOnTheirKeyDownOnly) {
  MeterWindow& window = Start();
  const std::vector<int> keys = {platform::kKeyReturn, platform::kKeyTab, 65, 112};
  for (const int key : keys) window.Key(key);
  EXPECT_EQ(window.services.beeps, static_cast<int>(keys.size()));
  for (const int key : keys) window.form.KeyUp(key, {});
  EXPECT_EQ(window.services.beeps, static_cast<int>(keys.size()));
  ExpectUntouched(window, test::meter::kPresent, 0);
}

TEST_F(KeysTest, SpaceInTheYearlyViewDoesNothing) {
  Settings settings = SomeSettings();
  settings.ViewMode = 0;
  WriteSettings(settings);
  MeterWindow& window = Start();
  ASSERT_FALSE(window.picture(fomMain::kPicPosOption).IsVisible());
  // Starting has already drawn on this picture; with that cleared, any call found later comes from
  // the key.
  window.picture(fomMain::kPicView).recording().calls.clear();
  window.Key(kKeySpace);
  ExpectUntouched(window, test::meter::kPresent, 0);
  EXPECT_EQ(ShownFrame(window.picture(fomMain::kPicPosOption)), 6);
  EXPECT_TRUE(window.picture(fomMain::kPicView).recording().calls.empty());
  EXPECT_EQ(window.services.beeps, 0);
}

TEST_F(KeysTest, SpaceSwitchesThePointMarksAndTheLamp) {
  MeterWindow& window = Start();
  FakePicture& lamp = window.picture(fomMain::kPicPosOption);
  // Counts the point marks in the graph's current recording. It falls back to zero once they are
  // switched off, so each redraw has to replace the earlier drawing.
  auto circles = [&window] {
    return window.picture(fomMain::kPicGraf).recording().Calls(test::DrawCall::Kind::Circle).size();
  };
  ASSERT_EQ(circles(), 0U);

  window.form.KeyDown(kKeySpace, {});
  EXPECT_EQ(window.graph().PosMode, 1);
  EXPECT_EQ(ShownFrame(lamp), 5);
  EXPECT_GT(circles(), 0U);
  window.form.KeyUp(kKeySpace, {});
  EXPECT_EQ(ShownFrame(lamp), 4);

  window.form.KeyDown(kKeySpace, {});
  EXPECT_EQ(window.graph().PosMode, 0);
  EXPECT_EQ(ShownFrame(lamp), 7);
  EXPECT_EQ(circles(), 0U);
  window.form.KeyUp(kKeySpace, {});
  EXPECT_EQ(ShownFrame(lamp), 6);
  EXPECT_EQ(window.graph().ViewDate, test::meter::kPresent);
  EXPECT_TRUE(window.window().busyCursor.empty());
}

// Any PosMode other than 0 counts as lit, so the press goes from 2 straight to 0 and not to 1 or
// 3.
TEST_F(KeysTest, APosModeOfTwoShowsTheLitLampAndTheFirstPressTurnsItOff) {
  Settings settings = SomeSettings();
  settings.PosMode = 2;
  WriteSettings(settings);
  MeterWindow& window = Start();
  FakePicture& lamp = window.picture(fomMain::kPicPosOption);
  EXPECT_EQ(ShownFrame(lamp), 4);
  window.form.KeyDown(kKeySpace, {});
  EXPECT_EQ(window.graph().PosMode, 0);
  EXPECT_EQ(ShownFrame(lamp), 7);
  window.form.KeyUp(kKeySpace, {});
  EXPECT_EQ(ShownFrame(lamp), 6);
}

// Key repeat arrives as further key downs without a release, and each one steps and reloads. From
// late January 2000 two steps pass December and end on 30 November 1999, the last day of that
// month.
TEST_F(KeysTest, AHeldArrowRepeatsAndAReleaseWithShiftIsIgnored) {
  MeterWindow& window = Start();
  FakePicture& back = window.picture(fomMain::kPicLeftButton);
  window.form.KeyDown(kKeyLeft, {});
  window.form.KeyDown(kKeyLeft, {});
  EXPECT_EQ(window.graph().ViewDate, (Date{1999, 11, 30, 12, 0, 0}));
  EXPECT_EQ(window.window().busyCursor, (std::vector<bool>{true, false, true, false}));
  window.form.KeyUp(kKeyLeft, kShift);
  // The button stays pressed until a release without modifiers arrives.
  EXPECT_EQ(ShownFrame(back), 1);
  window.form.KeyUp(kKeyLeft, {});
  EXPECT_EQ(ShownFrame(back), 0);
}

TEST_F(KeysTest, AFailedReloadDuringAStepEndsTheProgramWithoutSaving) {
  // The first variable holds the settings file's path, the second its content; the declarators are
  // initialised in order, so the file exists when it is read.
  const std::string before = WriteSettings(SomeSettings()), bytes = ReadAll(before);
  MeterWindow& window = Start();
  // The billing file changes and can no longer be read.
  files.unreadable.insert(billing);
  const auto path = platform::ToFsPath(billing);
  // Moving the time by a full hour marks the file as changed without touching its content, and
  // however coarse the file system's time stamps are.
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::hours(1));

  window.form.KeyDown(kKeyRight, {});
  ASSERT_EQ(window.services.messages.size(), 1U);
  EXPECT_EQ(window.services.messages[0].text, billing + " の読取に失敗しました");
  EXPECT_EQ(window.services.endProgramCalls, 1);
  EXPECT_EQ(window.form.programEnd(), ProgramEnd::EmergencyStop);
  // The stop comes in the middle of the reload, so the cursor is never switched back.
  EXPECT_EQ(window.window().busyCursor, std::vector<bool>{true});
  EXPECT_EQ(window.graph().table.DatCount, 0);

  // Whatever the window system still delivers, nothing is written and nothing steps again.
  window.Key(kKeyRight);
  window.Key(kKeyEscape);
  window.form.Unload();
  // The date moves before the reload, so the failed step still reached February; a second step
  // would have made it 29 March.
  EXPECT_EQ(window.graph().ViewDate, (Date{2000, 2, 29, 12, 0, 0}));
  EXPECT_EQ(window.services.endProgramCalls, 1);
  EXPECT_EQ(ReadAll(before), bytes);
}

TEST_F(KeysTest, EscClosesAndSavesThePlacementAndTheOptions) {
  WriteSettings(SomeSettings());
  MeterWindow& window = Start();
  window.window().placement = {30, 40, 500, 200};  // moved and sized by the user
  window.Key(kKeySpace);
  // Set directly in the state, without the menu, because only the saving is tested; the PosMode of
  // 1 expected below comes from the Space key.
  window.form.state().graph.axis = AxisSettings{.AxisMode = 2, .AxisMins = 300, .AxisOver = false};
  window.form.state().graph.ViewMode = 0;
  window.form.state().graph.GrafType = 1;

  window.form.KeyDown(kKeyEscape, {});
  EXPECT_TRUE(window.window().closed);
  EXPECT_TRUE(window.window().hidden);
  EXPECT_EQ(window.form.programEnd(), ProgramEnd::Closed);
  EXPECT_EQ(window.services.beeps, 0);
  EXPECT_EQ(test::meter::ReadSettings(SettingsPath()),
            (Settings{.State = 0, .Left = 30, .Top = 40, .Width = 500, .Height = 200, .PosMode = 1,
                      .AxisMode = 2, .AxisMins = 300, .AxisOver = false, .ViewMode = 0, .GrafType = 1}));
}

// Closing first brings the window back to normal, so that the placement saved is the restored one
// and not the full screen. The file still keeps State 2, and the next start is maximized over the
// same placement.
TEST_F(KeysTest, ClosingWhileMaximizedSavesTheRestoredPlacementForTheNextStart) {
  Settings settings = SomeSettings();
  settings.State = 2;
  WriteSettings(settings);
  MeterWindow& window = Start();
  ASSERT_EQ(window.window().state, platform::WindowState::Maximized);
  window.Key(kKeyEscape);
  EXPECT_EQ(window.window().state, platform::WindowState::Normal);
  EXPECT_EQ(test::meter::ReadSettings(SettingsPath()), settings);

  MeterWindow& next = Start();
  EXPECT_EQ(next.window().placement, (platform::Placement{11, 22, 400, 150}));
  EXPECT_EQ(next.window().state, platform::WindowState::Maximized);
}

TEST_F(KeysTest, ClosingWithoutASettingsPathWritesNothing) {
  MeterWindow& window = StartWith("\"" + billing + "\"");
  window.Key(kKeySpace);
  window.Key(kKeyEscape);
  EXPECT_TRUE(window.window().closed);
  EXPECT_EQ(window.form.programEnd(), ProgramEnd::Closed);
  // Listing the directory also catches a settings file written under an unexpected name.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"ab123456.log"});
}

// A regular file stands where the settings path needs a directory, so opening the file fails
// whatever rights the test runs with. The closing must still finish, without a message.
TEST_F(KeysTest, ASettingsFileThatCannotBeWrittenDoesNotStopTheClosing) {
  dir.Write("plain-file", "x");
  MeterWindow& window = StartWith("\"" + billing + "\" " + dir.File("plain-file/Kovarine.ini"));
  window.Key(kKeyEscape);
  EXPECT_TRUE(window.window().closed);
  EXPECT_TRUE(window.window().hidden);
  EXPECT_EQ(window.form.programEnd(), ProgramEnd::Closed);
  EXPECT_TRUE(window.services.messages.empty());
  EXPECT_EQ(ReadAll(dir.path() / "plain-file"), "x");
}

}  // namespace
}  // namespace kovarine
