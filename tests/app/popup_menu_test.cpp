#include "app/popup_menu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/app/main_window_harness.h"

namespace kovarine {
namespace {

using platform::MenuItem;
using test::FindMenuItem;

// The shape of one item: what it is and how it is named.
struct Shape {
  // 0 for separators and for headings that only open a submenu; commands carry a kMenu constant.
  int id;
  std::string caption;
  bool separator;
  // A vector may hold the still incomplete Shape, which lets the expected menu nest like the real
  // one.
  std::vector<Shape> submenu;
};

// Walks both trees in step, calling itself for each submenu; two empty lists end the descent. A
// fatal failure leaves only the current level, so the siblings of a wrong submenu are still
// compared.
void ExpectShape(const std::vector<MenuItem>& items, const std::vector<Shape>& expected, const std::string& where) {
  // Must be fatal, because the loop indexes `expected` by the size of `items`.
  ASSERT_EQ(items.size(), expected.size()) << where;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The path of indices from the root: "menu/1/3" is the separator in the time axis submenu.
    const std::string at = where + "/" + std::to_string(i);
    EXPECT_EQ(items[i].id, expected[i].id) << at;
    EXPECT_EQ(items[i].caption, expected[i].caption) << at;
    EXPECT_EQ(items[i].separator, expected[i].separator) << at;
    ExpectShape(items[i].submenu, expected[i].submenu, at);
  }
}

TEST(PopupMenu, ItemsInOrderWithTheirCaptionsAndIds) {
  // Choices of one group have consecutive ids, the group's base plus the index of the choice, so
  // the order within a group is part of what is tested.
  const std::vector<Shape> expected = {
      {0, "表示内容", false, {{kMenuViewMode + 0, "年間ｱｸｾｽ量ｸﾞﾗﾌ", false, {}},
                              {kMenuViewMode + 1, "月間積み上げｸﾞﾗﾌ", false, {}}}},
      {0, "時間軸設定", false, {{kMenuAxisMode + 0, "自動", false, {}},
                                {kMenuAxisMode + 1, "料金制度に合わせる", false, {}},
                                {kMenuAxisMode + 2, "固定値...", false, {}},
                                {0, "", true, {}},
                                {kMenuAxisOverFlg, "ｵｰﾊﾞｰしたら自動", false, {}}}},
      {0, "グラフタイプ", false, {{kMenuGrafType + 0, "通常", false, {}},
                                  {kMenuGrafType + 1, "立体", false, {}}}},
      {kMenuAlerts, "料金制度の通知", false, {}},
      {0, "", true, {}},
      {kMenuHelp, "Kovarine のﾍﾙﾌﾟ", false, {}},
      {kMenuVersion, "ﾊﾞｰｼﾞｮﾝ情報...", false, {}},
  };
  ExpectShape(BuildPopupMenu(PopupMenuState{}), expected, "menu");
}

// The exclusive choices of each submenu are radio items, the options on or off by themselves
// check items, the rest commands: what a screen reader calls them.
TEST(PopupMenu, ChoicesAreRadioItemsAndOptionsCheckItems) {
  using platform::MenuMark;
  const std::vector<MenuItem> items = BuildPopupMenu(PopupMenuState{});
  struct Kind {
    const char* caption;
    MenuMark mark;
  };
  for (const Kind& kind : {Kind{"年間ｱｸｾｽ量ｸﾞﾗﾌ", MenuMark::Choice}, Kind{"月間積み上げｸﾞﾗﾌ", MenuMark::Choice},
                           Kind{"自動", MenuMark::Choice}, Kind{"料金制度に合わせる", MenuMark::Choice},
                           Kind{"固定値...", MenuMark::Choice}, Kind{"ｵｰﾊﾞｰしたら自動", MenuMark::Switch},
                           Kind{"通常", MenuMark::Choice}, Kind{"立体", MenuMark::Choice},
                           Kind{"料金制度の通知", MenuMark::Switch}, Kind{"表示内容", MenuMark::None},
                           Kind{"Kovarine のﾍﾙﾌﾟ", MenuMark::None}, Kind{"ﾊﾞｰｼﾞｮﾝ情報...", MenuMark::None}}) {
    const MenuItem* item = FindMenuItem(items, kind.caption);
    ASSERT_NE(item, nullptr) << kind.caption;
    EXPECT_EQ(item->mark, kind.mark) << kind.caption;
  }
  // A separator ends a run of choices: the switch after it is no member of the group before.
  const MenuItem* axis = FindMenuItem(items, "時間軸設定");
  ASSERT_NE(axis, nullptr);
  ASSERT_EQ(axis->submenu.size(), 5u);
  EXPECT_TRUE(axis->submenu[3].separator);
}

// Every check mark and the fall-back's enabled state come from the state, one at a time.
TEST(PopupMenu, ChecksAndEnabledStateMirrorTheState) {
  // Must stay in the same order as `flags` below: position `on` picks both the flag to set and the
  // caption expected to be checked.
  const std::vector<std::string> checkable = {"年間ｱｸｾｽ量ｸﾞﾗﾌ", "月間積み上げｸﾞﾗﾌ", "自動", "料金制度に合わせる",
                                              "固定値...", "ｵｰﾊﾞｰしたら自動", "通常", "立体", "料金制度の通知"};
  for (std::size_t on = 0; on < checkable.size(); ++on) {
    PopupMenuState state;
    // Alternates apart from the check marks, to show that the two are independent. The fall-back
    // itself is at index 5, so it is checked while disabled.
    state.axisOverEnabled = on % 2 == 0;
    // Cleared explicitly, so that the flag set below is the only one on.
    state.alertsChecked = false;
    bool* flags[] = {&state.viewMode[0], &state.viewMode[1], &state.axisMode[0], &state.axisMode[1],
                     &state.axisMode[2], &state.axisOverChecked, &state.grafType[0], &state.grafType[1],
                     &state.alertsChecked};
    *flags[on] = true;
    const std::vector<MenuItem> items = BuildPopupMenu(state);
    for (std::size_t i = 0; i < checkable.size(); ++i) {
      // The choices sit inside submenus, so the lookup has to descend into them.
      const MenuItem* item = FindMenuItem(items, checkable[i]);
      ASSERT_NE(item, nullptr) << checkable[i];
      EXPECT_EQ(item->checked, i == on) << checkable[i] << " with " << checkable[on] << " checked";
      const bool enabled = checkable[i] == "ｵｰﾊﾞｰしたら自動" ? state.axisOverEnabled : true;
      EXPECT_EQ(item->enabled, enabled) << checkable[i];
    }
    for (const char* command : {"Kovarine のﾍﾙﾌﾟ", "ﾊﾞｰｼﾞｮﾝ情報..."}) {
      EXPECT_FALSE(FindMenuItem(items, command)->checked);
      EXPECT_TRUE(FindMenuItem(items, command)->enabled);
    }
  }
}

TEST(PopupMenu, CheckOnlyLeavesAGroupEmptyForAnIndexItHasNot) {
  std::array<bool, 3> group{true, true, false};
  PopupMenuState::CheckOnly(group, 2);
  EXPECT_EQ(group, (std::array<bool, 3>{false, false, true}));
  // Just below, just past and far past the three valid indices. The first call has to clear the
  // mark left at index 2; the others must leave the group empty.
  for (int index : {-1, 3, 100}) {
    PopupMenuState::CheckOnly(group, index);
    EXPECT_EQ(group, (std::array<bool, 3>{})) << index;
  }
}

// The menu as a right-button release on the canvas shows it right after start-up.
struct StartCase {
  std::int32_t axisMode;
  bool axisOver;
  std::int32_t viewMode;
  std::int32_t grafType;
};
// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter of a
// failing case, so it must stay in the namespace of StartCase.
void PrintTo(const StartCase& c, std::ostream* out) {
  *out << "AxisMode " << c.axisMode << ", AxisOver " << c.axisOver << ", ViewMode " << c.viewMode
       << ", GrafType " << c.grafType;
}

class PopupMenuAtStart : public testing::TestWithParam<StartCase> {};

TEST_P(PopupMenuAtStart, ShowsTheSettingsChecks) {
  const StartCase c = GetParam();
  // WithOptions takes the view mode before the axis mode, the reverse of their order in StartCase.
  // Both are integers, so a swap would compile.
  test::MainWindow window(test::ReportsThroughNow(),
                          test::MainWindow::WithOptions(c.viewMode, c.axisMode, c.axisOver, c.grafType));
  ASSERT_TRUE(window.loaded);
  window.form.MouseUp(fomMain::kPicGraf, platform::kMouseRight, {}, 10, 10);
  // Exactly one menu for one release; fatal because the first entry is read next.
  ASSERT_EQ(window.services.menusShown.size(), 1U);
  const std::vector<MenuItem>& items = window.services.menusShown[0];

  const char* axisItems[] = {"自動", "料金制度に合わせる", "固定値..."};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FindMenuItem(items, axisItems[i])->checked, i == c.axisMode) << axisItems[i];
  const MenuItem* fallBack = FindMenuItem(items, "ｵｰﾊﾞｰしたら自動");
  EXPECT_EQ(fallBack->checked, c.axisOver);
  // The fall-back to automatic has a meaning only when the axis is not automatic already, so mode
  // 0 disables it but keeps its check mark.
  EXPECT_EQ(fallBack->enabled, c.axisMode != 0);
  EXPECT_EQ(FindMenuItem(items, "年間ｱｸｾｽ量ｸﾞﾗﾌ")->checked, c.viewMode == 0);
  EXPECT_EQ(FindMenuItem(items, "月間積み上げｸﾞﾗﾌ")->checked, c.viewMode == 1);
  EXPECT_EQ(FindMenuItem(items, "通常")->checked, c.grafType == 0);
  EXPECT_EQ(FindMenuItem(items, "立体")->checked, c.grafType == 1);

  // A dismissed menu changes nothing.
  EXPECT_EQ(window.graph().axis.AxisMode, c.axisMode);
  EXPECT_EQ(window.graph().ViewMode, c.viewMode);
  EXPECT_EQ(window.graph().GrafType, c.grafType);
}

// Each axis mode appears with the fall-back on and off, and all four pairs of view mode and graph
// type occur.
INSTANTIATE_TEST_SUITE_P(Settings, PopupMenuAtStart,
                         testing::Values(StartCase{0, true, 1, 0}, StartCase{0, false, 0, 1},
                                         StartCase{1, true, 0, 0}, StartCase{1, false, 1, 1},
                                         StartCase{2, true, 1, 1}, StartCase{2, false, 0, 0}));

}  // namespace
}  // namespace kovarine
