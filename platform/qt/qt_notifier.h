// Desktop notifications on Linux desktops: the freedesktop notification service on the session
// bus (org.freedesktop.Notifications), spoken to through QtDBus.
#pragma once

#include "platform/notifier.h"

namespace kovarine::platform {

// Sends the Notify call and returns without waiting for its answer: app name "Kovarine", icon
// and desktop entry "kovarine", the server's own timeout; the body is escaped, as servers may
// read it as markup. Nothing is sent without a session bus (none named and no bus socket in
// XDG_RUNTIME_DIR: the bus is never launched for it); a call no service answers is dropped by
// the bus, and nothing tries it again.
void QtNotify(const Notification& notification);

}  // namespace kovarine::platform
