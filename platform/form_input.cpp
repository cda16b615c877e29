/*
 * Passes key and mouse input on to FormHandlers; only keys need state, the held set that pairs
 * releases with presses.
 */
#include "platform/form_input.h"

namespace kovarine::platform {

void KeyInput::Press(int key, Modifiers modifiers) {
  // Recorded before KeyDown, whose handler may run a nested event loop that already delivers this
  // key's release.
  held_.insert(key);
  form_.KeyDown(key, modifiers);
}

void KeyInput::Release(int key, Modifiers modifiers) {
  if (held_.erase(key) == 0) return;
  form_.KeyUp(key, modifiers);
}

void SecondPress(FormHandlers& form, int control, int button, Modifiers modifiers, int x, int y) {
  if (button == kMouseLeft) {
    form.DoubleClick(control);
  } else {
    form.MouseDown(control, button, modifiers, x, y);
  }
}

void Click(FormHandlers& form, int control) {
  form.MouseDown(control, kMouseLeft, Modifiers{}, 0, 0);
  form.MouseUp(control, kMouseLeft, Modifiers{}, 0, 0);
}

}  // namespace kovarine::platform
