// A popup menu as the core builds it: items with captions, check marks and enabled states,
// submenus and separators. The adapter shows it at the pointer and returns the item chosen.
#pragma once

#include <string>
#include <vector>

namespace kovarine::platform {

// The kind of choice an item is: how it is checked, and what assistive technology calls it.
enum class MenuMark {
  None,    // a command
  Switch,  // on or off by itself (a check item)
  Choice,  // one of the neighbouring Choice items of its menu, one of them on (a radio item)
};

struct MenuItem {
  int id = 0;               // returned when the item is chosen; 0 for separators and submenus
  std::string caption;      // UTF-8; empty for a separator
  bool separator = false;
  bool checked = false;
  bool enabled = true;
  MenuMark mark = MenuMark::None;
  std::vector<MenuItem> submenu;  // not empty: the item opens this submenu
};

}  // namespace kovarine::platform
