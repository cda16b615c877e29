// Desktop notifications: a short message shown outside the program's window in the system's own
// way (the desktop's notification service, the notification area's balloon), which goes away by
// itself and asks nothing of the user.
#pragma once

#include <string>

namespace kovarine::platform {

struct Notification {
  std::string title;  // UTF-8, one line; the Windows balloon shows at most 63 UTF-16 units of it
  std::string body;   // UTF-8, lines separated by "\n"; the balloon shows at most 255 units
};

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Hands the notification to the system and returns at once, without waiting for it to be
  // shown or dismissed; each call shows one notification, and a later one may replace an
  // earlier one still on the screen. UI thread only; nothing calls back. Where the system shows
  // none (no notification service answers, no notification area) nothing happens: no message,
  // no retry, and the caller cannot tell.
  virtual void Notify(const Notification& notification) = 0;
};

}  // namespace kovarine::platform
