/*
 * Translates by value alone and keeps no state: letters, digits and function keys by their offset
 * within a contiguous range, the remaining keys through a switch, and mouse buttons to single bits
 * that ButtonsOf combines into a mask.
 */
#include "platform/qt/qt_keys.h"

namespace kovarine::platform {

int VirtualKeyOf(int qtKey) {
  // Qt reports a letter key by its upper-case code whatever Shift does, so Key_C gives 'A' + 2 =
  // 'C' (67).
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  // F5 gives 0x70 + 4 = 0x74; Qt's F25 to F35 lie past this range and end at 0xFF.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;  // Shift+Tab comes as Backtab, with Shift held
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Shift: return kKeyShift;
    case Qt::Key_Control: return kKeyControl;
    case Qt::Key_Alt: return kKeyMenu;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Menu: return kKeyApps;
    default: return 0xFF;
  }
}

Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers) {
  return Modifiers{modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
                   modifiers.testFlag(Qt::AltModifier)};
}

int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return kMouseLeft;
    case Qt::RightButton: return kMouseRight;
    case Qt::MiddleButton: return kMouseMiddle;
    default: return 0;
  }
}

// Left and middle held give 1 | 4 = 5. Other buttons add nothing, so 0 doesn't prove that no
// button is held.
int ButtonsOf(Qt::MouseButtons buttons) {
  return (buttons.testFlag(Qt::LeftButton) ? kMouseLeft : 0) | (buttons.testFlag(Qt::RightButton) ? kMouseRight : 0) |
         (buttons.testFlag(Qt::MiddleButton) ? kMouseMiddle : 0);
}

}  // namespace kovarine::platform
