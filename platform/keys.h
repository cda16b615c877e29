// Keys and mouse buttons as the forms receive them: Windows virtual-key codes, the Shift, Ctrl
// and Alt state, and the button numbers 1 left, 2 right, 4 middle. Adapters translate their
// native events into these.
#pragma once

namespace kovarine::platform {

inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyMenu = 18;  // Alt
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyApps = 93;  // the menu key
inline constexpr int kKeyF10 = 121;

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool Any() const { return shift || ctrl || alt; }
};

inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseRight = 2;
inline constexpr int kMouseMiddle = 4;

}  // namespace kovarine::platform
