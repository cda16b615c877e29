// Qt's keys, buttons and modifiers as the forms receive them: Windows virtual-key codes, the
// button numbers 1, 2, 4 and the Shift, Ctrl and Alt state.
#pragma once

#include <Qt>

#include "platform/keys.h"

namespace kovarine::platform {

// The virtual-key code of a Qt key; 0xFF (no virtual key) for keys without one.
int VirtualKeyOf(int qtKey);

Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers);

// 1 left, 2 right, 4 middle; 0 for other buttons.
int ButtonOf(Qt::MouseButton button);

// The held buttons as a sum of 1, 2 and 4.
int ButtonsOf(Qt::MouseButtons buttons);

}  // namespace kovarine::platform
