#include "app/popup_menu.h"

#include <utility>

namespace kovarine {
namespace {

platform::MenuItem Command(int id, std::string caption, bool checked = false, bool enabled = true,
                           platform::MenuMark mark = platform::MenuMark::None) {
  platform::MenuItem item;
  item.id = id;
  item.caption = std::move(caption);
  item.checked = checked;
  item.enabled = enabled;
  item.mark = mark;
  return item;
}

// One of the exclusive choices of a submenu, and an option that is on or off by itself.
platform::MenuItem Choice(int id, std::string caption, bool checked) {
  return Command(id, std::move(caption), checked, true, platform::MenuMark::Choice);
}
platform::MenuItem Switch(int id, std::string caption, bool checked, bool enabled = true) {
  return Command(id, std::move(caption), checked, enabled, platform::MenuMark::Switch);
}

// Sets no id, check or enabled flag, so a heading keeps MenuItem's defaults for them.
platform::MenuItem Submenu(std::string caption, std::vector<platform::MenuItem> items) {
  platform::MenuItem item;
  item.caption = std::move(caption);
  item.submenu = std::move(items);
  return item;
}

platform::MenuItem Separator() {
  platform::MenuItem item;
  item.separator = true;
  return item;
}

}  // namespace

std::vector<platform::MenuItem> BuildPopupMenu(const PopupMenuState& state) {
  std::vector<platform::MenuItem> items;
  items.push_back(Submenu("表示内容", {
      Choice(kMenuViewMode + 0, std::string(kYearGrafCaption), state.viewMode[0]),
      Choice(kMenuViewMode + 1, std::string(kMonthGrafCaption), state.viewMode[1]),
  }));
  items.push_back(Submenu("時間軸設定", {
      Choice(kMenuAxisMode + 0, "自動", state.axisMode[0]),
      Choice(kMenuAxisMode + 1, "料金制度に合わせる", state.axisMode[1]),
      Choice(kMenuAxisMode + 2, "固定値...", state.axisMode[2]),
      Separator(),
      Switch(kMenuAxisOverFlg, "ｵｰﾊﾞｰしたら自動", state.axisOverChecked, state.axisOverEnabled),
  }));
  items.push_back(Submenu("グラフタイプ", {
      Choice(kMenuGrafType + 0, "通常", state.grafType[0]),
      Choice(kMenuGrafType + 1, "立体", state.grafType[1]),
  }));
  items.push_back(Switch(kMenuAlerts, "料金制度の通知", state.alertsChecked));
  items.push_back(Separator());
  items.push_back(Command(kMenuHelp, "Kovarine のﾍﾙﾌﾟ"));
  items.push_back(Command(kMenuVersion, "ﾊﾞｰｼﾞｮﾝ情報..."));
  return items;
}

}  // namespace kovarine
