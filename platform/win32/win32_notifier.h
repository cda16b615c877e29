// Desktop notifications on Windows: a balloon of the notification area (Shell_NotifyIconW with
// NIF_INFO; Windows 10 and 11 show it as a toast), from an icon of the program's that stands in
// the notification area only while a balloon is up.
#pragma once

#include "platform/notifier.h"
#include "platform/win32/windows_api.h"

namespace kovarine::platform {

class Win32Notifier {
 public:
  Win32Notifier() = default;
  // Takes the icon out of the notification area if it stands.
  ~Win32Notifier();
  Win32Notifier(const Win32Notifier&) = delete;
  Win32Notifier& operator=(const Win32Notifier&) = delete;

  // Adds the icon with the balloon (title and body cut to the balloon's 63 and 255 UTF-16
  // units), or gives the icon already there the new balloon. The icon goes when its balloon does
  // (timed out, clicked or closed: NIN_BALLOONTIMEOUT, NIN_BALLOONUSERCLICK, NIN_BALLOONHIDE),
  // and kLongestMilliseconds after the last balloon at the latest, for a shell that tells
  // nothing. Without a notification area (no shell running) Shell_NotifyIconW fails and nothing
  // stands.
  void Notify(const Notification& notification);
  // The icon resource of the process's executable that stands in the notification area; 0 (the
  // default): none, as in a program without resources.
  void SetIconId(int resourceId) { iconId_ = resourceId; }

  // Whether the icon stands in the notification area (tests).
  bool IconShown() const { return shown_; }
  // The message-only window the icon's messages go to; null before the first Notify (tests).
  HWND window() const { return window_; }

  static constexpr UINT kLongestMilliseconds = 30000;
  // The icon's callback message to window(): LOWORD(lParam) is the event (NOTIFYICON_VERSION_4).
  static constexpr UINT kIconMessage = WM_APP + 21;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Remove();

  HWND window_ = nullptr;
  bool shown_ = false;
  int iconId_ = 0;
};

}  // namespace kovarine::platform
