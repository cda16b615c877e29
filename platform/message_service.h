// Messages to the user: on the desktop a message box titled "Kovarine" with an OK button and an
// icon; in the command-line tools a line on standard error.
//
// Threading: the desktop's is for the UI thread only; the tools' for their one thread.
#pragma once

#include <string_view>

namespace kovarine::platform {

enum class MessageIcon { Warning, Error, Information };

class MessageService {
 public:
  virtual ~MessageService() = default;
  // Shows the text (UTF-8) and returns when the user has dismissed it. On the desktop a nested
  // event loop runs meanwhile, where other handlers (timers, file watches, a dialog's Timer and
  // Paint) arrive; it cannot fail in a way the caller sees.
  virtual void ShowMessage(std::string_view text, MessageIcon icon) = 0;
};

}  // namespace kovarine::platform
