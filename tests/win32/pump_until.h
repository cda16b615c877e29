// The Win32 tests' event loop: runs the thread's messages, as the program's loop does, until a
// condition holds or the time is up.
#pragma once

#include <algorithm>
#include <functional>

#include "platform/win32/windows_api.h"

namespace kovarine::platform {

// Runs the messages the thread has now, without waiting for more.
inline void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// True once `done` holds; false when `milliseconds` have passed first.
inline bool PumpUntil(const std::function<bool()>& done, int milliseconds) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
  for (;;) {
    PumpMessages();
    if (done()) return true;
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 20)), QS_ALLINPUT);
  }
}

}  // namespace kovarine::platform
