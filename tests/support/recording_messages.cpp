/*
 * Copies each message's text, so the record outlives the caller's view.
 */
#include "tests/support/recording_messages.h"

namespace kovarine::test {

void RecordingMessages::ShowMessage(std::string_view text, platform::MessageIcon icon) {
  shown.push_back({std::string(text), icon});
}

}  // namespace kovarine::test
