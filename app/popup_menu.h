// The popup menu mnuPopup: its check marks and the enabled state of the fall-back item, and the
// menu model built from them for the platform to show.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/menu.h"

namespace kovarine {

// Item ids of the menu model: a group's items are its base id plus their index.
inline constexpr int kMenuViewMode = 100;   // 100 年間ｱｸｾｽ量ｸﾞﾗﾌ, 101 月間積み上げｸﾞﾗﾌ
inline constexpr int kMenuAxisMode = 200;   // 200 自動, 201 料金制度に合わせる, 202 固定値...
inline constexpr int kMenuAxisOverFlg = 300;
inline constexpr int kMenuGrafType = 400;   // 400 通常, 401 立体
inline constexpr int kMenuHelp = 500;
inline constexpr int kMenuVersion = 600;
inline constexpr int kMenuAlerts = 700;

// The captions of the two graphs in 表示内容, by ViewMode (0 yearly, 1 monthly): the graphs' names.
inline constexpr std::string_view kYearGrafCaption = "年間ｱｸｾｽ量ｸﾞﾗﾌ";
inline constexpr std::string_view kMonthGrafCaption = "月間積み上げｸﾞﾗﾌ";

// The check marks and enabled state the menu keeps; the commands keep them in step with the options.
struct PopupMenuState {
  std::array<bool, 2> viewMode{};   // mnuViewMode
  std::array<bool, 3> axisMode{};   // mnuAxisMode
  bool axisOverChecked = false;     // mnuAxisOverFlg
  bool axisOverEnabled = true;
  std::array<bool, 2> grafType{};   // mnuGrafType
  bool alertsChecked = true;        // the plan alerts are on

  // Checks item `index` of a group, and nothing when the group has no such item.
  template <std::size_t N>
  static void CheckOnly(std::array<bool, N>& group, int index) {
    group.fill(false);
    if (index >= 0 && static_cast<std::size_t>(index) < N) group[static_cast<std::size_t>(index)] = true;
  }
};

// The items of mnuPopup in order, with their captions, checks and enabled states.
std::vector<platform::MenuItem> BuildPopupMenu(const PopupMenuState& state);

}  // namespace kovarine
