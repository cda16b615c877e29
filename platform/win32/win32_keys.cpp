/*
 * Turns Win32 key state, mouse-message flags and message numbers into the forms' own modifiers and
 * button values.
 */
#include "platform/win32/win32_keys.h"

namespace kovarine::platform {
namespace {

// GetKeyState sets the high bit of its SHORT while the key is down, which makes the value
// negative.
bool IsDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace

Modifiers KeyModifiers() { return Modifiers{IsDown(VK_SHIFT), IsDown(VK_CONTROL), IsDown(VK_MENU)}; }

Modifiers MouseModifiers(WPARAM wParam) {
  // The MK_ flags have no bit for Alt, so the keyboard state supplies it.
  return Modifiers{(wParam & MK_SHIFT) != 0, (wParam & MK_CONTROL) != 0, IsDown(VK_MENU)};
}

int MouseButtons(WPARAM wParam) {
  return ((wParam & MK_LBUTTON) != 0 ? kMouseLeft : 0) | ((wParam & MK_RBUTTON) != 0 ? kMouseRight : 0) |
         ((wParam & MK_MBUTTON) != 0 ? kMouseMiddle : 0);
}

int MouseButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: return kMouseLeft;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: return kMouseRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return kMouseMiddle;
    default: return 0;
  }
}

}  // namespace kovarine::platform
