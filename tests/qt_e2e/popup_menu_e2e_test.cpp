// The Qt popup menu as assistive technology reads it: exclusive choices are checkable actions
// in an exclusive group (radio items), options on or off by themselves checkable actions on
// their own (check items), commands not checkable, disabled items disabled.
#include <QAccessible>
#include <QActionGroup>
#include <QMenu>
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "platform/qt/qt_services.h"

namespace kovarine::platform {
namespace {

// An item that chooses: its id, caption, check, enabled state and kind.
MenuItem Item(int id, const char* caption, bool checked, bool enabled, MenuMark mark) {
  return MenuItem{id, caption, false, checked, enabled, mark, {}};
}

// The menu of the tests: a submenu of two choices, a separator and a disabled switch; a switch;
// a command.
std::vector<MenuItem> SampleMenu() {
  MenuItem axis;
  axis.caption = "時間軸設定";
  MenuItem separator;
  separator.separator = true;
  axis.submenu = {Item(200, "自動", true, true, MenuMark::Choice), Item(201, "固定値...", false, true, MenuMark::Choice),
                  separator, Item(203, "ｵｰﾊﾞｰしたら自動", true, false, MenuMark::Switch)};
  return {axis, Item(500, "料金制度の通知", false, true, MenuMark::Switch),
          Item(600, "ﾊﾞｰｼﾞｮﾝ情報...", false, true, MenuMark::None)};
}

TEST(QtPopupMenu, ChoicesAreExclusiveGroupsAndSwitchesCheckItems) {
  QtServices services;
  bool inspected = false;
  services.onPopupMenu = [&](QMenu& menu) {
    inspected = true;
    std::map<int, QAction*> actions;
    for (QMenu* each : menu.findChildren<QMenu*>(Qt::FindChildrenRecursively)) {
      for (QAction* action : each->actions()) {
        if (action->data().isValid()) actions[action->data().toInt()] = action;
      }
    }
    for (QAction* action : menu.actions()) {
      if (action->data().isValid()) actions[action->data().toInt()] = action;
    }
    ASSERT_EQ(actions.size(), 5u);
    for (const int id : {200, 201}) {
      EXPECT_TRUE(actions[id]->isCheckable()) << id;
      ASSERT_NE(actions[id]->actionGroup(), nullptr) << id;
      EXPECT_TRUE(actions[id]->actionGroup()->isExclusive()) << id;
    }
    EXPECT_EQ(actions[200]->actionGroup(), actions[201]->actionGroup());
    EXPECT_TRUE(actions[200]->isChecked());
    EXPECT_FALSE(actions[201]->isChecked());
    for (const int id : {203, 500}) {
      EXPECT_TRUE(actions[id]->isCheckable()) << id;
      EXPECT_EQ(actions[id]->actionGroup(), nullptr) << id;
    }
    EXPECT_TRUE(actions[203]->isChecked());
    EXPECT_FALSE(actions[500]->isChecked());
    EXPECT_FALSE(actions[203]->isEnabled());
    EXPECT_FALSE(actions[600]->isCheckable());
    menu.close();
  };
  EXPECT_EQ(services.ShowPopupMenu(SampleMenu()), std::nullopt);
  EXPECT_TRUE(inspected);
}

// What a screen reader is told of each item: the role Qt's AT-SPI bridge passes on (it has none
// for a radio or check menu item or a submenu), its name and its states; the submenu is the one
// child of the item that opens it, and each child is found at its own index.
TEST(QtPopupMenu, ItemsReadWithTheirKindAndState) {
  struct Expected {
    const char* name;
    QAccessible::Role role;
    bool checkable, checked, disabled, expandable;
  };
  const std::vector<Expected> top = {{"時間軸設定", QAccessible::MenuItem, false, false, false, true},
                                     {"料金制度の通知", QAccessible::CheckBox, true, false, false, false},
                                     {"ﾊﾞｰｼﾞｮﾝ情報...", QAccessible::MenuItem, false, false, false, false}};
  const std::vector<Expected> axis = {{"自動", QAccessible::RadioButton, true, true, false, false},
                                      {"固定値...", QAccessible::RadioButton, true, false, false, false},
                                      {"", QAccessible::Separator, false, false, true, false},
                                      {"ｵｰﾊﾞｰしたら自動", QAccessible::CheckBox, true, true, true, false}};
  const auto check = [](QAccessibleInterface* menu, const std::vector<Expected>& items) {
    ASSERT_EQ(menu->role(), QAccessible::PopupMenu);
    ASSERT_EQ(menu->childCount(), static_cast<int>(items.size()));
    for (int index = 0; index < menu->childCount(); ++index) {
      const Expected& want = items[static_cast<std::size_t>(index)];
      QAccessibleInterface* item = menu->child(index);
      ASSERT_NE(item, nullptr) << index;
      EXPECT_EQ(item->text(QAccessible::Name).toStdString(), want.name) << index;
      EXPECT_EQ(item->role(), want.role) << want.name;
      const QAccessible::State state = item->state();
      EXPECT_EQ(bool(state.checkable), want.checkable) << want.name;
      EXPECT_EQ(bool(state.checked), want.checked) << want.name;
      EXPECT_EQ(bool(state.disabled), want.disabled) << want.name;
      EXPECT_EQ(bool(state.expandable), want.expandable) << want.name;
      EXPECT_EQ(menu->indexOfChild(item), index) << want.name;
      EXPECT_EQ(item->parent(), menu) << want.name;
      EXPECT_EQ(item->childCount(), want.expandable ? 1 : 0) << want.name;
    }
  };
  QtServices services;
  bool inspected = false;
  services.onPopupMenu = [&](QMenu& menu) {
    inspected = true;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&menu);
    ASSERT_NE(face, nullptr);
    check(face, top);
    QAccessibleInterface* opener = face->child(0);
    EXPECT_TRUE(opener->state().collapsed);
    QAccessibleInterface* submenu = opener->child(0);
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->parent(), opener);
    EXPECT_EQ(opener->indexOfChild(submenu), 0);
    check(submenu, axis);
    // The actions a reader can take: open the submenu, press an item.
    ASSERT_NE(opener->actionInterface(), nullptr);
    EXPECT_EQ(opener->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
    EXPECT_EQ(face->child(1)->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    menu.close();
  };
  EXPECT_EQ(services.ShowPopupMenu(SampleMenu()), std::nullopt);
  EXPECT_TRUE(inspected);
}

}  // namespace
}  // namespace kovarine::platform
