// The Qt popup menu as assistive technology reads it: exclusive choices are checkable actions
// in an exclusive group (radio items), options on or off by themselves checkable actions on
// their own (check items), commands not checkable, disabled items disabled.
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

TEST(QtPopupMenu, ChoicesAreExclusiveGroupsAndSwitchesCheckItems) {
  MenuItem axis;
  axis.caption = "時間軸設定";
  MenuItem separator;
  separator.separator = true;
  axis.submenu = {Item(200, "自動", true, true, MenuMark::Choice), Item(201, "固定値...", false, true, MenuMark::Choice),
                  separator, Item(203, "ｵｰﾊﾞｰしたら自動", false, false, MenuMark::Switch)};
  const std::vector<MenuItem> items = {axis, Item(500, "料金制度の通知", false, true, MenuMark::Switch),
                                       Item(600, "ﾊﾞｰｼﾞｮﾝ情報...", false, true, MenuMark::None)};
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
      EXPECT_FALSE(actions[id]->isChecked()) << id;
      EXPECT_EQ(actions[id]->actionGroup(), nullptr) << id;
    }
    EXPECT_FALSE(actions[203]->isEnabled());
    EXPECT_FALSE(actions[600]->isCheckable());
    menu.close();
  };
  EXPECT_EQ(services.ShowPopupMenu(items), std::nullopt);
  EXPECT_TRUE(inspected);
}

}  // namespace
}  // namespace kovarine::platform
