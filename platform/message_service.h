// Messages to the user: on the desktop a message box titled "Kovarine" with an OK button and an
// icon; in the command-line tools a line on standard error.
#pragma once

#include <string_view>

namespace kovarine::platform {

enum class MessageIcon { Warning, Error, Information };

class MessageService {
 public:
  virtual ~MessageService() = default;
  // Shows the text and returns when the user has dismissed it.
  virtual void ShowMessage(std::string_view text, MessageIcon icon) = 0;
};

}  // namespace kovarine::platform
