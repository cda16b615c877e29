// The main window as assistive technology reads it through the platform: the panel's texts as
// drawn, the graph and its read-out, the buttons and their keys; one announcement per change and
// none without one; the popup menu from the keyboard.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/fom_main.h"
#include "app/fom_main_accessible.h"
#include "app/popup_menu.h"
#include "graph/no_data_view.h"
#include "graph/read_out.h"
#include "platform/file_system.h"
#include "tests/app/main_window_harness.h"

namespace kovarine {
namespace {

using platform::AccessibleRole;
using platform::AccessibleText;
using test::FakePicture;
using test::MainWindow;

using Announced = std::vector<std::string>;

// The panel's texts as the recording surface saw them drawn, read as a description.
std::string DrawnDescription(FakePicture& panel) { return DescribeLines(panel.recording().Texts()); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type from = 0;
  while (from <= text.size()) {
    const auto end = text.find('\n', from);
    lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Forgets every announcement so far.
void Quiet(MainWindow& window) {
  for (int id : {fomMain::kPicView, fomMain::kPicGraf, fomMain::kPicLeftButton, fomMain::kPicRightButton,
                 fomMain::kPicPosOption}) {
    window.picture(id).announcements.clear();
  }
}

struct ViewCase {
  const char* name;
  std::string reports;
  std::int32_t viewMode;
  std::string graphName;
  std::vector<std::string> linePrefixes;  // the description's lines, each beginning so
  std::string back, forward;              // the step buttons' names
};

void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

class AccessibleView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(AccessibleView, ThePanelIsReadAsDrawn) {
  const ViewCase& c = GetParam();
  MainWindow window(c.reports, MainWindow::WithOptions(c.viewMode, 0, false, 0));
  ASSERT_TRUE(window.loaded);
  const AccessibleText& panel = window.picture(fomMain::kPicView).accessible;
  EXPECT_EQ(panel.role, AccessibleRole::Graphic);
  EXPECT_EQ(panel.name, c.graphName);
  EXPECT_EQ(panel.description, DrawnDescription(window.picture(fomMain::kPicView)));
  const std::vector<std::string> lines = Lines(panel.description);
  ASSERT_EQ(lines.size(), c.linePrefixes.size()) << panel.description;
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(StartsWith(lines[i], c.linePrefixes[i])) << lines[i];
  // The panel holds the focus: a screen reader reads it, and its changes, as the focused object.
  EXPECT_TRUE(panel.focused);

  const AccessibleText& graph = window.picture(fomMain::kPicGraf).accessible;
  EXPECT_EQ(graph.role, AccessibleRole::Chart);
  EXPECT_EQ(graph.name, lines.front());
  EXPECT_EQ(graph.value, "");

  const AccessibleText& back = window.picture(fomMain::kPicLeftButton).accessible;
  const AccessibleText& forward = window.picture(fomMain::kPicRightButton).accessible;
  const AccessibleText& marks = window.picture(fomMain::kPicPosOption).accessible;
  EXPECT_EQ(back.role, AccessibleRole::Button);
  EXPECT_EQ(back.name, c.back);
  EXPECT_EQ(back.shortcut, "←");
  EXPECT_EQ(forward.name, c.forward);
  EXPECT_EQ(forward.shortcut, "→");
  EXPECT_EQ(marks.name, "ﾎﾟｲﾝﾄ表示");
  EXPECT_EQ(marks.shortcut, "スペース");
  EXPECT_TRUE(marks.checkable);
  EXPECT_FALSE(marks.checked);
  for (const AccessibleText* other : {&graph, &back, &forward, &marks}) EXPECT_FALSE(other->focused) << other->name;
}

INSTANTIATE_TEST_SUITE_P(
    Views, AccessibleView,
    ::testing::Values(
        ViewCase{"RunningMonth", test::ReportsThroughNow(), 1, "月間積み上げｸﾞﾗﾌ",
                 {"2001年 5月", "制度：", "現在：", "予想："}, "前の月", "次の月"},
        ViewCase{"Year", test::ReportsThroughNow(), 0, "年間ｱｸｾｽ量ｸﾞﾗﾌ", {"2001年", "合計：", "平均："}, "前の年",
                 "次の年"},
        ViewCase{"MonthWithoutRecords", test::ReportsThroughApril(), 1, "月間積み上げｸﾞﾗﾌ",
                 {"2001年 5月", std::string(kNoDataText)}, "前の月", "次の月"}),
    [](const ::testing::TestParamInfo<ViewCase>& param) { return std::string(param.param.name); });

TEST(AccessibleAnnouncements, AStepAnnouncesEachChangedTextOnce) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  Quiet(window);
  window.form.KeyDown(platform::kKeyLeft, {});
  window.form.KeyUp(platform::kKeyLeft, {});
  // April is over: its result replaces the running month's two lines.
  const AccessibleText& panel = window.picture(fomMain::kPicView).accessible;
  EXPECT_EQ(panel.description, DrawnDescription(window.picture(fomMain::kPicView)));
  EXPECT_TRUE(StartsWith(Lines(panel.description).back(), "結果：")) << panel.description;
  EXPECT_EQ(window.picture(fomMain::kPicView).announcements, Announced{"description"});
  EXPECT_EQ(window.picture(fomMain::kPicGraf).accessible.name, "2001年 4月");
  EXPECT_EQ(window.picture(fomMain::kPicGraf).announcements, Announced{"name"});
  // The buttons' pressed frames are no change of what they are.
  EXPECT_EQ(window.picture(fomMain::kPicLeftButton).announcements, Announced{});
  EXPECT_EQ(window.picture(fomMain::kPicRightButton).announcements, Announced{});
}

TEST(AccessibleAnnouncements, AViewSwitchRenamesTheGraphAndItsButtons) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  Quiet(window);
  window.form.ViewCommand(0);
  EXPECT_EQ(window.picture(fomMain::kPicView).announcements, (Announced{"name", "description"}));
  EXPECT_EQ(window.picture(fomMain::kPicLeftButton).accessible.name, "前の年");
  EXPECT_EQ(window.picture(fomMain::kPicLeftButton).announcements, Announced{"name"});
  EXPECT_EQ(window.picture(fomMain::kPicRightButton).announcements, Announced{"name"});
}

TEST(AccessibleAnnouncements, RedrawingWhatIsShownAnnouncesNothing) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  Quiet(window);
  window.form.Resize();
  window.form.GrafTypeCommand(1);  // another style, the same words
  window.form.Refresh();           // nothing changed on disk
  window.services.timers.Advance(60000);  // the live meter's slow looks
  for (int id : {fomMain::kPicView, fomMain::kPicGraf, fomMain::kPicLeftButton, fomMain::kPicRightButton,
                 fomMain::kPicPosOption}) {
    EXPECT_EQ(window.picture(id).announcements, Announced{}) << id;
  }
}

TEST(AccessibleAnnouncements, ALiveRefreshAnnouncesTheNewFiguresOnce) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  const std::string before = window.picture(fomMain::kPicView).accessible.description;
  Quiet(window);
  const std::string billing = window.dir.File("ab123456.log");
  {
    std::ofstream out(platform::ToFsPath(billing), std::ios::binary | std::ios::app);
    out << test::DailyReports(Date{2001, 5, 21}, Date{2001, 5, 21});
  }
  window.services.fileWatch.Fire(billing);
  window.services.timers.Advance(1000);
  ASSERT_EQ(window.graph().table.DatCount, 21);
  const AccessibleText& panel = window.picture(fomMain::kPicView).accessible;
  EXPECT_NE(panel.description, before);
  EXPECT_EQ(panel.description, DrawnDescription(window.picture(fomMain::kPicView)));
  EXPECT_EQ(window.picture(fomMain::kPicView).announcements, Announced{"description"});
  EXPECT_EQ(window.picture(fomMain::kPicGraf).announcements, Announced{});
}

TEST(AccessibleReadOut, TheReadOutIsTheGraphsValueWhileItShows) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  Quiet(window);
  FakePicture& graph = window.picture(fomMain::kPicGraf);
  const double zero = window.graph().GrafAxisMins;
  window.form.MouseMove(fomMain::kPicGraf, 0, {}, window.PixelX(0), window.PixelY(zero));
  EXPECT_EQ(graph.accessible.value, "5月先頭  0回  0分");
  EXPECT_EQ(graph.accessible.value, graph.toolTip);
  // Moving about the same point says nothing new.
  window.form.MouseMove(fomMain::kPicGraf, 0, {}, window.PixelX(0) + 1, window.PixelY(zero));
  EXPECT_EQ(graph.announcements, Announced{"value"});
  window.form.MouseMove(fomMain::kPicGraf, 0, {}, window.PixelX(15), window.PixelY(0));
  EXPECT_EQ(graph.accessible.value, "");
  EXPECT_EQ(graph.announcements, (Announced{"value", "value"}));
  // A drawing from other records ends the read-out.
  window.form.MouseMove(fomMain::kPicGraf, 0, {}, window.PixelX(0), window.PixelY(zero));
  window.form.KeyDown(platform::kKeyLeft, {});
  EXPECT_EQ(graph.accessible.value, "");
}

TEST(AccessibleButtons, ThePointMarkSwitchAnnouncesItsState) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  Quiet(window);
  FakePicture& marks = window.picture(fomMain::kPicPosOption);
  window.form.KeyDown(platform::kKeySpace, {});
  window.form.KeyUp(platform::kKeySpace, {});
  EXPECT_TRUE(marks.accessible.checked);
  // The switch takes the focus from the panel: a screen reader speaks its new state.
  EXPECT_TRUE(marks.accessible.focused);
  FakePicture& panel = window.picture(fomMain::kPicView);
  EXPECT_FALSE(panel.accessible.focused);
  window.form.KeyDown(platform::kKeySpace, {});
  window.form.KeyUp(platform::kKeySpace, {});
  EXPECT_FALSE(marks.accessible.checked);
  EXPECT_EQ(marks.announcements, (Announced{"state", "focus", "state"}));
  // The marks are drawn, not written: the panel's words stay; it lost the focus only.
  EXPECT_EQ(panel.announcements, Announced{"state"});
  // A step, or the menu, gives the panel the focus back.
  struct Back {
    const char* name;
    int key;
  };
  for (const Back& back : {Back{"step", platform::kKeyLeft}, Back{"menu", platform::kKeyApps}}) {
    window.form.KeyDown(platform::kKeySpace, {});
    window.form.KeyUp(platform::kKeySpace, {});
    ASSERT_TRUE(marks.accessible.focused) << back.name;
    Quiet(window);
    window.form.KeyDown(back.key, {});
    window.form.KeyUp(back.key, {});
    EXPECT_TRUE(panel.accessible.focused) << back.name;
    EXPECT_FALSE(marks.accessible.focused) << back.name;
    EXPECT_EQ(marks.announcements, Announced{"state"}) << back.name;
    EXPECT_EQ(panel.announcements.back(), "focus") << back.name;
  }
}

// ↓ and ↑ walk the graph's records: the graph takes the focus and is described by the record
// reached, the read-out the pointer would show; a beep past either end; a step ends the walk.
TEST(AccessibleRecords, UpAndDownWalkTheRecordsOnTheGraph) {
  MainWindow window(test::ReportsThroughNow());
  ASSERT_TRUE(window.loaded);
  const std::vector<std::string> records = GrafRecordTexts(window.graph());
  ASSERT_GE(records.size(), 2u);
  FakePicture& graph = window.picture(fomMain::kPicGraf);
  FakePicture& panel = window.picture(fomMain::kPicView);
  const auto key = [&window](int code) {
    window.form.KeyDown(code, {});
    window.form.KeyUp(code, {});
  };
  Quiet(window);
  key(platform::kKeyDown);
  EXPECT_TRUE(graph.accessible.focused);
  EXPECT_FALSE(panel.accessible.focused);
  EXPECT_EQ(graph.accessible.description, records[0]);
  EXPECT_EQ(graph.announcements, (Announced{"description", "state", "focus"}));
  Quiet(window);
  key(platform::kKeyDown);
  EXPECT_EQ(graph.accessible.description, records[1]);
  EXPECT_EQ(graph.announcements, Announced{"description"});
  key(platform::kKeyUp);
  key(platform::kKeyUp);  // past the first: a beep, the first stays
  EXPECT_EQ(graph.accessible.description, records[0]);
  EXPECT_EQ(window.services.beeps, 1);
  for (std::size_t i = 1; i < records.size(); ++i) key(platform::kKeyDown);
  key(platform::kKeyDown);  // past the last
  EXPECT_EQ(graph.accessible.description, records.back());
  EXPECT_EQ(window.services.beeps, 2);
  // A step draws other records: the panel has the focus again, and ↑ starts from the last.
  key(platform::kKeyLeft);
  EXPECT_TRUE(panel.accessible.focused);
  EXPECT_FALSE(graph.accessible.focused);
  EXPECT_EQ(graph.accessible.description, "");
  key(platform::kKeyUp);
  EXPECT_EQ(graph.accessible.description, GrafRecordTexts(window.graph()).back());
}

TEST(AccessibleButtons, APosModeOfTwoReadsAsTheLitLampShows) {
  Settings settings = MainWindow::WithOptions(1, 0, false, 0);
  settings.PosMode = 2;
  MainWindow window(test::ReportsThroughNow(), settings);
  ASSERT_TRUE(window.loaded);
  EXPECT_TRUE(window.picture(fomMain::kPicPosOption).accessible.checked);
}

struct MenuKeyCase {
  const char* name;
  std::string reports;
  int key;
  platform::Modifiers modifiers;
  int openedAt;  // the control the menu opens at; 0 for no menu
  int beeps;
};

void PrintTo(const MenuKeyCase& c, std::ostream* out) { *out << c.name; }

class MenuFromTheKeyboard : public ::testing::TestWithParam<MenuKeyCase> {};

TEST_P(MenuFromTheKeyboard, OpensWhereTheRightButtonWould) {
  const MenuKeyCase& c = GetParam();
  MainWindow window(c.reports);
  ASSERT_TRUE(window.loaded);
  window.services.menuChoice = kMenuGrafType + 1;
  window.form.KeyDown(c.key, c.modifiers);
  window.form.KeyUp(c.key, c.modifiers);
  EXPECT_EQ(window.services.beeps, c.beeps);
  if (c.openedAt == 0) {
    EXPECT_TRUE(window.services.menusShown.empty());
    EXPECT_EQ(window.graph().GrafType, 0);
    return;
  }
  ASSERT_EQ(window.services.menuPlaces.size(), 1U);
  EXPECT_EQ(window.services.menuPlaces[0], &window.picture(c.openedAt));
  EXPECT_EQ(window.services.menusShown[0].size(), BuildPopupMenu(window.menu()).size());
  // The item chosen runs as from the mouse's menu.
  EXPECT_EQ(window.graph().GrafType, 1);
}

constexpr platform::Modifiers kShift{true, false, false};
constexpr platform::Modifiers kCtrl{false, true, false};
constexpr platform::Modifiers kShiftCtrl{true, true, false};

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuFromTheKeyboard,
    ::testing::Values(
        MenuKeyCase{"MenuKeyOverTheGraph", test::ReportsThroughNow(), platform::kKeyApps, {}, fomMain::kPicGraf, 0},
        MenuKeyCase{"ShiftF10OverTheGraph", test::ReportsThroughNow(), platform::kKeyF10, kShift, fomMain::kPicGraf, 0},
        MenuKeyCase{"MenuKeyWithoutRecordsOnThePanel", test::ReportsThroughApril(), platform::kKeyApps, {},
                    fomMain::kPicView, 0},
        MenuKeyCase{"ShiftF10WithoutRecordsOnThePanel", test::ReportsThroughApril(), platform::kKeyF10, kShift,
                    fomMain::kPicView, 0},
        MenuKeyCase{"F10AloneBeeps", test::ReportsThroughNow(), platform::kKeyF10, {}, 0, 1},
        MenuKeyCase{"CtrlF10DoesNothing", test::ReportsThroughNow(), platform::kKeyF10, kCtrl, 0, 0},
        MenuKeyCase{"ShiftCtrlF10DoesNothing", test::ReportsThroughNow(), platform::kKeyF10, kShiftCtrl, 0, 0},
        MenuKeyCase{"ShiftMenuKeyDoesNothing", test::ReportsThroughNow(), platform::kKeyApps, kShift, 0, 0}),
    [](const ::testing::TestParamInfo<MenuKeyCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kovarine
