/*
 * Builds the popup menu as a fresh tree of items from PopupMenuState, without changing that state.
 * BuildPopupMenu fixes the order of the entries and their ids, while three small helpers fill in
 * commands, submenus and separators.
 */
#include "app/popup_menu.h"

#include <utility>

namespace kovarine {
namespace {

platform::MenuItem Command(int id, std::string caption, bool checked = false, bool enabled = true) {
  platform::MenuItem item;
  item.id = id;
  item.caption = std::move(caption);
  item.checked = checked;
  item.enabled = enabled;
  return item;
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
      Command(kMenuViewMode + 0, std::string(kYearGrafCaption), state.viewMode[0]),
      Command(kMenuViewMode + 1, std::string(kMonthGrafCaption), state.viewMode[1]),
  }));
  // The last item has its own two flags, apart from the three modes: it can stay checked while
  // disabled, which keeps the choice visible when it does not apply.
  items.push_back(Submenu("時間軸設定", {
      Command(kMenuAxisMode + 0, "自動", state.axisMode[0]),
      Command(kMenuAxisMode + 1, "料金制度に合わせる", state.axisMode[1]),
      Command(kMenuAxisMode + 2, "固定値...", state.axisMode[2]),
      Separator(),
      Command(kMenuAxisOverFlg, "ｵｰﾊﾞｰしたら自動", state.axisOverChecked, state.axisOverEnabled),
  }));
  items.push_back(Submenu("グラフタイプ", {
      Command(kMenuGrafType + 0, "通常", state.grafType[0]),
      Command(kMenuGrafType + 1, "立体", state.grafType[1]),
  }));
  items.push_back(Command(kMenuAlerts, "料金制度の通知", state.alertsChecked));
  items.push_back(Separator());
  items.push_back(Command(kMenuHelp, "Kovarine のﾍﾙﾌﾟ"));
  items.push_back(Command(kMenuVersion, "ﾊﾞｰｼﾞｮﾝ情報..."));
  return items;
}

}  // namespace kovarine
