// A message service that keeps every message the core showed, for tests to look at.
#pragma once

#include <string>
#include <vector>

#include "platform/message_service.h"

namespace kovarine::test {

struct ShownMessage {
  std::string text;
  platform::MessageIcon icon;
};

class RecordingMessages : public platform::MessageService {
 public:
  void ShowMessage(std::string_view text, platform::MessageIcon icon) override;
  std::vector<ShownMessage> shown;
};

}  // namespace kovarine::test
