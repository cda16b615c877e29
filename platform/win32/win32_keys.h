// The Shift, Ctrl and Alt state and the mouse buttons of Windows messages, as the forms take them.
// Virtual-key codes need no translation: the forms use them as they are.
#pragma once

#include "platform/keys.h"
#include "platform/win32/windows_api.h"

namespace kovarine::platform {

// The state of the thread's keyboard as of the message being handled (GetKeyState).
Modifiers KeyModifiers();
// A mouse message's modifiers: Shift and Ctrl from its wParam, Alt from GetKeyState.
Modifiers MouseModifiers(WPARAM wParam);
// The buttons held according to a mouse message's wParam (kMouseLeft | kMouseRight | kMouseMiddle).
int MouseButtons(WPARAM wParam);
// The button of a WM_?BUTTONDOWN, WM_?BUTTONUP or WM_?BUTTONDBLCLK message; 0 for other messages.
int MouseButtonOf(UINT message);

}  // namespace kovarine::platform
