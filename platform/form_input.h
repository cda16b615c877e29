// The rules of a form's key and mouse input that hold on every platform, kept in one place: the
// adapters translate the native events and hand them here, and the form's handlers are called as
// form.h says.
#pragma once

#include <set>

#include "platform/form.h"
#include "platform/keys.h"

namespace kovarine::platform {

// The keys of one window. A release reaches the form only for a key whose press reached this
// window since that key's last release: a key pressed on another window (a popup menu that then
// opened this dialog) and let go on this one is no key-up of this window.
class KeyInput {
 public:
  explicit KeyInput(FormHandlers& form) : form_(form) {}
  // A press, or an auto-repeat of one: KeyDown.
  void Press(int key, Modifiers modifiers);
  // The real release (not auto-repeat's): KeyUp when the press reached this window.
  void Release(int key, Modifiers modifiers);

 private:
  FormHandlers& form_;
  std::set<int> held_;
};

// A second press of a mouse button on a control within the system's double-click time and
// distance: DoubleClick for the left button; any other button's second press is a MouseDown.
void SecondPress(FormHandlers& form, int control, int button, Modifiers modifiers, int x, int y);

// A click made for the user (an assistive technology's default action): a left press and its
// release at the control's corner, with no modifier.
void Click(FormHandlers& form, int control);

}  // namespace kovarine::platform
