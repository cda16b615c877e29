#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/popup_menu.h"
#include "platform/file_system.h"
#include "tests/app/main_window_harness.h"

namespace kovarine {
namespace {

using platform::kKeyEscape;
using platform::kKeyLeft;
using platform::kKeyReturn;
using platform::kKeyRight;
using test::MainWindow;

// A value no loader stores: it survives in the table until the next reload.
constexpr std::int32_t kTampered = -777;

// Call this after loading and before the command under test. A reload overwrites the first record
// and so removes the mark.
void Tamper(MainWindow& window) { window.graph().table.records[0].minutes = kTampered; }
// Means something only after Tamper: a table that was never marked also counts as reloaded.
bool Reloaded(MainWindow& window) { return window.graph().table.records[0].minutes != kTampered; }

// The yearly view of kNow holds January to May, the monthly view the 1st to the 20th of May.
void ExpectYearOfNow(const GraphState& graph) {
  // The assertion leaves this helper before the loop looks at records that were not loaded. It
  // does not end the calling test, which goes on with its other checks.
  ASSERT_EQ(graph.table.DatCount, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(graph.table.records[static_cast<std::size_t>(i)].date.year, 2001);
    EXPECT_EQ(graph.table.records[static_cast<std::size_t>(i)].date.month, i + 1);
  }
}
void ExpectMonthOfNow(const GraphState& graph) {
  ASSERT_EQ(graph.table.DatCount, 20);
  for (int i = 0; i < 20; ++i) {
    // Record i holds day i + 1, so the 20 records run from the 1st to the 20th without a gap.
    EXPECT_EQ(graph.table.records[static_cast<std::size_t>(i)].date, (Date{2001, 5, i + 1}));
  }
}

// The view mode at the start and the menu item then chosen. The two are equal where the item is
// already checked.
struct ViewCase {
  std::int32_t from;
  int index;
};
void PrintTo(const ViewCase& c, std::ostream* out) { *out << "ViewMode " << c.from << ", item " << c.index; }

class ViewCommandTest : public testing::TestWithParam<ViewCase> {};

// The chosen graph is checked, loaded anew and drawn, also when it was already on display.
TEST_P(ViewCommandTest, ChecksReloadsAndRedraws) {
  const ViewCase c = GetParam();
  MainWindow window(test::ReportsThroughNow(), MainWindow::WithOptions(c.from, 0, true, 0));
  ASSERT_TRUE(window.loaded);
  // The mark goes in after loading, so its loss can only come from the command. Forgetting the
  // drawing as well keeps the first paint from passing for a redraw.
  Tamper(window);
  window.ForgetDrawing();

  window.form.ViewCommand(c.index);

  EXPECT_EQ(window.graph().ViewMode, c.index);
  EXPECT_EQ(window.menu().viewMode, (std::array<bool, 2>{c.index == 0, c.index == 1}));
  EXPECT_TRUE(Reloaded(window));
  EXPECT_TRUE(window.Redrawn());
  // Changing the view keeps the date it stands on; only the span of the records around it changes.
  EXPECT_EQ(window.graph().ViewDate, test::kNow);
  if (c.index == 0) {
    ExpectYearOfNow(window.graph());
  } else {
    ExpectMonthOfNow(window.graph());
  }
  EXPECT_TRUE(window.services.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Views, ViewCommandTest,
                         testing::Values(ViewCase{1, 0}, ViewCase{0, 1}, ViewCase{1, 1}, ViewCase{0, 0}));

// Unlike a step, a view change over an unreadable file goes on to the no-data view.
TEST(ViewCommand, UnreadableFileShowsTheReadersMessageAndTheProgramGoesOn) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  // Set only once the window has loaded, so the failure belongs to the command and not to the
  // start.
  window.files.failing = true;

  window.form.ViewCommand(0);

  ASSERT_EQ(window.services.messages.size(), 1U);
  EXPECT_NE(window.services.messages[0].text.find(" の読取に失敗しました"), std::string::npos);
  EXPECT_EQ(window.graph().ViewMode, 0);
  EXPECT_EQ(window.menu().viewMode, (std::array<bool, 2>{true, false}));
  // The mode has changed although the read failed, and the old records are gone rather than shown
  // under the new mode. Without records the graph picture is hidden.
  EXPECT_EQ(window.graph().table.DatCount, 0);
  EXPECT_FALSE(window.picture(fomMain::kPicGraf).IsVisible());
  EXPECT_EQ(window.form.programEnd(), ProgramEnd::Running);
  EXPECT_EQ(window.services.endProgramCalls, 0);
}

struct AxisCase {
  std::int32_t from;
  bool axisOver;
  // Item 2 opens the maximum-time dialog and is covered by FixedAxisTest. That is also why the
  // third check mark below is expected to be plainly false.
  int index;  // 0 or 1: no dialog
};
void PrintTo(const AxisCase& c, std::ostream* out) {
  *out << "AxisMode " << c.from << ", AxisOver " << c.axisOver << ", item " << c.index;
}

class AxisModeCommandTest : public testing::TestWithParam<AxisCase> {};

// The mode is checked and drawn without a reload; the fall-back is enabled for a plan or fixed
// axis and keeps its check mark.
TEST_P(AxisModeCommandTest, ChecksEnablesTheFallBackAndRedraws) {
  const AxisCase c = GetParam();
  MainWindow window(test::ReportsThroughNow(), MainWindow::WithOptions(1, c.from, c.axisOver, 0));
  ASSERT_TRUE(window.loaded);
  Tamper(window);
  window.ForgetDrawing();

  window.form.AxisModeCommand(c.index);

  EXPECT_EQ(window.graph().axis.AxisMode, c.index);
  EXPECT_EQ(window.menu().axisMode, (std::array<bool, 3>{c.index == 0, c.index == 1, false}));
  // The fall-back item is greyed for the automatic axis only. Its check mark and the option itself
  // are left alone, so the user's choice is still there when a plan or fixed axis comes back.
  EXPECT_EQ(window.menu().axisOverEnabled, c.index != 0);
  EXPECT_EQ(window.menu().axisOverChecked, c.axisOver);
  EXPECT_EQ(window.graph().axis.AxisOver, c.axisOver);
  EXPECT_EQ(window.graph().axis.AxisMins, kDefaultAxisMins);
  // The axis only changes how the loaded records are drawn, so the mark must still be there.
  EXPECT_FALSE(Reloaded(window));
  EXPECT_TRUE(window.Redrawn());
  EXPECT_EQ(window.services.modalRuns, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, AxisModeCommandTest,
                         testing::Values(AxisCase{0, true, 1}, AxisCase{0, false, 1}, AxisCase{1, true, 0},
                                         AxisCase{2, false, 0}, AxisCase{2, true, 1}, AxisCase{0, true, 0}));

// Keys pressed in the maximum-time dialog, each down then up.
void Press(platform::FormHandlers& dialog, const std::vector<int>& keys) {
  for (int key : keys) {
    dialog.KeyDown(key, {});
    dialog.KeyUp(key, {});
  }
}

// Keys typed into the dialog and the maximum expected afterwards, in minutes. The test starts from
// 600 and an arrow key changes it by 60, so Right, Right, Return gives 720.
struct FixedCase {
  std::int32_t fromMode;
  std::vector<int> keys;
  std::optional<std::int32_t> result;  // nothing: cancelled
};
void PrintTo(const FixedCase& c, std::ostream* out) {
  *out << "AxisMode " << c.fromMode << ", keys";
  for (int key : c.keys) *out << ' ' << key;
}

class FixedAxisTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedAxisTest, TheDialogsValueSwitchesToFixedAndCancelChangesNothing) {
  const FixedCase c = GetParam();
  Settings settings = MainWindow::WithOptions(1, c.fromMode, true, 0);
  settings.AxisMins = 600;
  MainWindow window(test::ReportsThroughNow(), settings);
  ASSERT_TRUE(window.loaded);
  // A copy taken before the command, so the cancelled cases can compare the menu with its former
  // state.
  const PopupMenuState before = window.menu();
  // The hook runs in place of the dialog's event loop, inside AxisModeCommand. It holds a
  // reference to c, which has to live until the command returns.
  window.services.onModal = [&](platform::FormHandlers& dialog, test::FakeFormHost&) { Press(dialog, c.keys); };
  Tamper(window);
  window.ForgetDrawing();

  window.form.AxisModeCommand(2);

  EXPECT_EQ(window.services.modalRuns, 1);
  EXPECT_FALSE(Reloaded(window));
  if (c.result) {
    EXPECT_EQ(window.graph().axis.AxisMins, *c.result);
    EXPECT_EQ(window.graph().axis.AxisMode, 2);
    EXPECT_EQ(window.menu().axisMode, (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(window.menu().axisOverEnabled);
    EXPECT_TRUE(window.Redrawn());
  } else {
    // The value moved inside the dialog must not leak out on Escape. In the case with two Right
    // keys before Escape, 600 has to remain and not 720.
    EXPECT_EQ(window.graph().axis.AxisMins, 600);
    EXPECT_EQ(window.graph().axis.AxisMode, c.fromMode);
    EXPECT_EQ(window.menu().axisMode, before.axisMode);
    EXPECT_EQ(window.menu().axisOverEnabled, before.axisOverEnabled);
    EXPECT_FALSE(window.Redrawn());
  }
  // Holds for both outcomes: neither accepting nor cancelling touches the fall-back's check mark.
  EXPECT_TRUE(window.menu().axisOverChecked);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, FixedAxisTest,
    testing::Values(FixedCase{0, {kKeyReturn}, 600},                         // the same value still switches
                    FixedCase{0, {kKeyRight, kKeyRight, kKeyReturn}, 720},   // two hours up
                    FixedCase{1, {kKeyLeft, kKeyReturn}, 540},               // one hour down
                    FixedCase{2, {kKeyRight, kKeyReturn}, 660},              // fixed again edits the maximum
                    FixedCase{0, {kKeyEscape}, std::nullopt},                // cancelled while 自動
                    FixedCase{2, {kKeyRight, kKeyRight, kKeyEscape}, std::nullopt}));

TEST(AxisOverCommand, TogglesTheOptionAndItsCheckAndRedrawsWithoutReload) {
  MainWindow window(test::ReportsThroughNow(), MainWindow::WithOptions(1, 1, true, 0));
  ASSERT_TRUE(window.loaded);
  Tamper(window);
  // The option starts switched on, so the first call turns it off and the second turns it on
  // again. The mark is planted once before the loop, so a reload in either round would show at the
  // end.
  for (bool expected : {false, true}) {
    window.ForgetDrawing();
    window.form.AxisOverCommand();
    EXPECT_EQ(window.graph().axis.AxisOver, expected);
    EXPECT_EQ(window.menu().axisOverChecked, expected);
    EXPECT_TRUE(window.menu().axisOverEnabled);
    EXPECT_TRUE(window.Redrawn());
  }
  EXPECT_FALSE(Reloaded(window));
  EXPECT_EQ(window.graph().axis.AxisMode, 1);
}

TEST(GrafTypeCommand, ChecksTheStyleAndRedrawsWithoutReload) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  Tamper(window);
  // The repeated 1 shows that the command selects a style rather than toggling it, and that it
  // redraws even when nothing changes.
  for (int index : {1, 1, 0}) {
    window.ForgetDrawing();
    window.form.GrafTypeCommand(index);
    EXPECT_EQ(window.graph().GrafType, index);
    EXPECT_EQ(window.menu().grafType, (std::array<bool, 2>{index == 0, index == 1}));
    EXPECT_TRUE(window.Redrawn());
  }
  EXPECT_FALSE(Reloaded(window));
}

class HelpCommandTest : public testing::Test {
 protected:
  // The temporary folder serves as the only data folder, and it holds no help text until a test
  // writes one.
  HelpCommandTest() : window(test::ReportsThroughNow()) { window.services.dataFolders = {Folder()}; }
  std::string Folder() const { return platform::PathToUtf8(window.dir.path()); }
  // The path the viewer is expected to get: the folder, one separator, the name. The folder must
  // come without a closing separator, or the expected path would have two.
  std::string HelpPath(const std::string& folder) const { return folder + platform::kPathSeparator + "Kovarine.txt"; }
  void ExpectHelpMessage() {
    ASSERT_EQ(window.services.messages.size(), 1U);
    EXPECT_EQ(window.services.messages[0].text, "付属の Kovarine.txt を読んで下さい。");
    EXPECT_EQ(window.services.messages[0].icon, platform::MessageIcon::Information);
  }
  MainWindow window;
};

// The folder with or without its closing separator names the same file.
TEST_F(HelpCommandTest, OpensThePresentTextInTheViewer) {
  ASSERT_TRUE(window.loaded);
  window.dir.Write("Kovarine.txt", "help\r\n");
  // The second folder ends in a separator. The command must not add another, so both rounds expect
  // the very same path.
  for (const std::string& folder : {Folder(), Folder() + platform::kPathSeparator}) {
    window.services.helpDocumentsOpened.clear();
    window.services.dataFolders = {folder};
    window.form.HelpCommand();
    // A viewer's failure would be delivered here; without this step the check for no messages
    // would prove nothing.
    window.services.timers.Advance(0);
    EXPECT_EQ(window.services.helpDocumentsOpened, std::vector<std::string>{HelpPath(Folder())}) << folder;
  }
  EXPECT_TRUE(window.services.messages.empty());
}

// What counts as missing: no file, a folder of that name, a file the file system calls no
// ordinary one (hidden, system), no data folder at all.
TEST(HelpCommand, MissingTextShowsTheMessageAndOpensNothing) {
  const struct {
    const char* name;
    std::function<void(MainWindow&)> arrange;
  } cases[] = {
      {"no file", [](MainWindow&) {}},
      {"a folder", [](MainWindow& w) { std::filesystem::create_directory(w.dir.path() / "Kovarine.txt"); }},
      {"hidden", [](MainWindow& w) { w.files.hidden.insert(w.dir.Write("Kovarine.txt", "help\r\n")); }},
      {"no data folder", [](MainWindow& w) {
         w.dir.Write("Kovarine.txt", "help\r\n");
         w.services.dataFolders.clear();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window for each case, as messages pile up in the services and files left by one case
    // would be found by the next.
    MainWindow fresh(test::ReportsThroughNow());
    ASSERT_TRUE(fresh.loaded);
    fresh.services.dataFolders = {platform::PathToUtf8(fresh.dir.path())};
    // Has to come after the data folder is set, because the last case clears the list again.
    c.arrange(fresh);
    fresh.ForgetDrawing();
    fresh.form.HelpCommand();
    ASSERT_EQ(fresh.services.messages.size(), 1U);
    EXPECT_EQ(fresh.services.messages[0].text, "付属の Kovarine.txt を読んで下さい。");
    EXPECT_TRUE(fresh.services.helpDocumentsOpened.empty());
    EXPECT_FALSE(fresh.Redrawn());
  }
}

// The opener's failure (xdg-open with no viewer) comes later, from the event loop.
TEST_F(HelpCommandTest, ViewerThatFailsShowsTheMessageWhenTheFailureArrives) {
  ASSERT_TRUE(window.loaded);
  window.dir.Write("Kovarine.txt", "help\r\n");
  window.services.helpOpenSucceeds = false;
  window.form.HelpCommand();
  EXPECT_EQ(window.services.helpDocumentsOpened, std::vector<std::string>{HelpPath(Folder())});
  // The opener has been called but its failure is still pending. The message may appear only when
  // the timers advance, even by 0 ms.
  EXPECT_TRUE(window.services.messages.empty());
  window.services.timers.Advance(0);
  ExpectHelpMessage();
}

// A failure told after the window has closed, or after the form has gone, shows nothing.
TEST_F(HelpCommandTest, ALateFailureAfterTheEndShowsNothing) {
  ASSERT_TRUE(window.loaded);
  window.dir.Write("Kovarine.txt", "help\r\n");
  window.services.helpOpenSucceeds = false;
  window.form.HelpCommand();
  window.host.fakeWindow().Close();
  window.services.timers.Advance(0);
  EXPECT_TRUE(window.services.messages.empty());

  // A form and host that go while the services that hold the failure stay.
  test::FakeServices services;
  services.dataFolders = {Folder()};
  services.helpOpenSucceeds = false;
  {
    test::meter::MeterWindow meter(services, "\"" + window.dir.File("ab123456.log") + "\"", test::kNow, window.files);
    ASSERT_TRUE(meter.Load());
    meter.form.HelpCommand();
  }
  services.timers.Advance(0);
  EXPECT_TRUE(services.messages.empty());
}

// The data folders are searched in their order: the build tree's or Windows' program folder,
// then an installed layout's shared data folder.
TEST_F(HelpCommandTest, TheFirstDataFolderWithTheTextWins) {
  ASSERT_TRUE(window.loaded);
  std::filesystem::create_directories(window.dir.path() / "bin");
  std::filesystem::create_directories(window.dir.path() / "share" / "kovarine");
  window.dir.Write("share/kovarine/Kovarine.txt", "help\r\n");
  const std::string bin = Folder() + platform::kPathSeparator + "bin";
  const std::string share = platform::PathToUtf8(window.dir.path() / "share" / "kovarine");
  window.services.dataFolders = {bin, share};
  window.form.HelpCommand();
  // The first folder has no text yet, so the search goes on to the second.
  EXPECT_EQ(window.services.helpDocumentsOpened, std::vector<std::string>{HelpPath(share)});

  window.services.helpDocumentsOpened.clear();
  // Now both folders hold the text and the earlier one wins. The folders are searched again for
  // each command, so a file added later is found without a restart.
  window.dir.Write("bin/Kovarine.txt", "help\r\n");
  window.form.HelpCommand();
  EXPECT_EQ(window.services.helpDocumentsOpened, std::vector<std::string>{HelpPath(bin)});
  EXPECT_TRUE(window.services.messages.empty());
}

TEST(VersionCommand, RunsTheAnimatedDialogModally) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  bool closedByKey = false;
  window.services.onModal = [&](platform::FormHandlers& dialog, test::FakeFormHost& host) {
    // Timer and Paint are called by hand, 300 rounds of the animation, before a key closes the
    // dialog. The closed flag is read inside the hook, while the dialog's host still exists.
    for (int tick = 0; tick < 300; ++tick) {
      dialog.Timer();
      dialog.Paint(fomVersion::kPicBack);
    }
    dialog.KeyDown(platform::kKeySpace, {});
    closedByKey = host.fakeWindow().closed;
  };
  window.form.VersionCommand();
  EXPECT_EQ(window.services.modalRuns, 1);
  EXPECT_TRUE(closedByKey);
  // Closing the dialog must not count as closing the program.
  EXPECT_EQ(window.form.programEnd(), ProgramEnd::Running);
  EXPECT_TRUE(window.services.messages.empty());
}

// What the popup menu's choice does, through ShowPopupMenu.
struct ChoiceCase {
  const char* name;
  // The id the fake menu returns; nothing stands for a menu dismissed without a choice.
  std::optional<int> choice;
  std::function<void(MainWindow&)> expect;
};
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class PopupChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PopupChoiceTest, RunsTheCommandOfTheItemChosen) {
  MainWindow window(test::ReportsThroughNow(), MainWindow::WithOptions(1, 1, true, 0));
  ASSERT_TRUE(window.loaded);
  // Answers whatever dialog a choice opens with Escape. The Fixed case therefore ends cancelled,
  // and the number of modal runs is what shows that its dialog was opened.
  window.services.onModal = [](platform::FormHandlers& dialog, test::FakeFormHost&) {
    dialog.KeyDown(kKeyEscape, {});
    dialog.KeyUp(kKeyEscape, {});
  };
  // The folder contains no help text, so the Help choice shows itself by the message about the
  // missing file.
  window.services.dataFolders = {platform::PathToUtf8(window.dir.path())};
  window.services.menuChoice = GetParam().choice;
  window.form.ShowPopupMenu();
  EXPECT_EQ(window.services.menusShown.size(), 1U);
  GetParam().expect(window);
}

// The expected values are the options the test window starts with, so this holds only if no
// command ran.
void Unchanged(MainWindow& window) {
  EXPECT_EQ(window.graph().ViewMode, 1);
  EXPECT_EQ(window.graph().axis.AxisMode, 1);
  EXPECT_TRUE(window.graph().axis.AxisOver);
  EXPECT_EQ(window.graph().GrafType, 0);
  EXPECT_EQ(window.services.modalRuns, 0);
  EXPECT_TRUE(window.services.messages.empty());
}

// An item of a group is the group's first id plus its index: kMenuAxisMode + 2 must arrive as
// AxisModeCommand(2). An id outside the menu, such as 999, has to be ignored like a dismissal. The
// case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Items, PopupChoiceTest,
    testing::Values(
        ChoiceCase{"Yearly", kMenuViewMode + 0, [](MainWindow& w) { ExpectYearOfNow(w.graph()); }},
        ChoiceCase{"Automatic", kMenuAxisMode + 0,
                   [](MainWindow& w) {
                     EXPECT_EQ(w.graph().axis.AxisMode, 0);
                     EXPECT_FALSE(w.menu().axisOverEnabled);
                   }},
        ChoiceCase{"Fixed", kMenuAxisMode + 2,
                   [](MainWindow& w) {
                     EXPECT_EQ(w.services.modalRuns, 1);
                     EXPECT_EQ(w.graph().axis.AxisMode, 1);
                   }},
        ChoiceCase{"FallBack", kMenuAxisOverFlg, [](MainWindow& w) { EXPECT_FALSE(w.graph().axis.AxisOver); }},
        ChoiceCase{"ThreeD", kMenuGrafType + 1, [](MainWindow& w) { EXPECT_EQ(w.graph().GrafType, 1); }},
        ChoiceCase{"Help", kMenuHelp, [](MainWindow& w) { EXPECT_EQ(w.services.messages.size(), 1U); }},
        ChoiceCase{"Version", kMenuVersion, [](MainWindow& w) { EXPECT_EQ(w.services.modalRuns, 1); }},
        ChoiceCase{"Dismissed", std::nullopt, Unchanged}, ChoiceCase{"UnknownId", 999, Unchanged}),
    [](const testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kovarine
