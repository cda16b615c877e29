// What assistive technology (a screen reader, any program that reads windows for a user) is told
// about a picture control: the kind of object it stands for and its texts, in the program's own
// words. The core says what they are; the adapter answers the platform's questions from the last
// texts set (Qt: a QAccessibleInterface; Win32: an IAccessible answering WM_GETOBJECT, and the
// name as the window's text) and announces what changed, deciding nothing about them.
#pragma once

#include <string>
#include <utility>

namespace kovarine::platform {

enum class AccessibleRole {
  None,     // nothing set: a plain control of the platform, nameless
  Graphic,  // a picture that shows something (AT-SPI image, MSAA graphic)
  Chart,    // a graph of figures (AT-SPI chart, MSAA chart)
  Button,   // pressed to act (AT-SPI push button, MSAA push button); checkable: a toggle
  Text,     // a text that is read, not edited (AT-SPI label, MSAA static text)
};

// Roles whose value is read as text (the figure under a chart's pointer, a static text): read
// only, and read through the platform's text interface where it has one.
constexpr bool ReadsAsText(AccessibleRole role) {
  return role == AccessibleRole::Chart || role == AccessibleRole::Text;
}
// Roles the keyboard's focus can rest on.
constexpr bool TakesFocus(AccessibleRole role) { return role == AccessibleRole::Button; }

struct AccessibleText {
  AccessibleRole role = AccessibleRole::None;
  std::string name;         // UTF-8: what the object is; empty for none
  std::string description;  // UTF-8: what it shows, lines separated by "\n"; empty for none
  // UTF-8: its present value, such as the figure under the pointer; empty while there is none.
  // Qt's AT-SPI bridge has no string value: there it is also the object's text (Text interface).
  std::string value;
  std::string shortcut;     // UTF-8: the key that does what a click does; empty for none
  bool checkable = false;   // a button that stays on or off
  bool checked = false;     // on; only with checkable
  // The keyboard acts on this one of its form's controls: a screen reader speaks it, and its
  // changes, as the focused object. At most one control of a form.
  bool focused = false;
  friend bool operator==(const AccessibleText&, const AccessibleText&) = default;
};

// A push button's texts: its name and the key that does what a click does.
inline AccessibleText AccessibleButton(std::string name, std::string shortcut) {
  AccessibleText button;
  button.role = AccessibleRole::Button;
  button.name = std::move(name);
  button.shortcut = std::move(shortcut);
  return button;
}

// Which announcements the move from one set of texts to the next makes: one for each part that
// differs, none when nothing does. The role and the shortcut are read when asked for and never
// announced. A focus that arrives is announced as the platform's focus event, one that leaves
// as a state change only. Whenever the form's window takes the keyboard focus, the adapter
// announces the control whose texts say focused once more, after the platform has announced the
// window itself: a screen reader follows the control, not the window.
struct AccessibleChanges {
  bool name = false;
  bool description = false;
  bool value = false;
  bool state = false;      // checkable, checked or focused
  bool focusGained = false;
  bool Any() const { return name || description || value || state; }
  friend bool operator==(const AccessibleChanges&, const AccessibleChanges&) = default;
};

inline AccessibleChanges ChangesBetween(const AccessibleText& before, const AccessibleText& after) {
  AccessibleChanges changes;
  changes.name = before.name != after.name;
  changes.description = before.description != after.description;
  changes.value = before.value != after.value;
  changes.state = before.checkable != after.checkable || before.checked != after.checked ||
                  before.focused != after.focused;
  changes.focusGained = !before.focused && after.focused;
  return changes;
}

}  // namespace kovarine::platform
