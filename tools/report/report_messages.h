// How kovarine-report and its picture writer speak: every message on standard error begins with
// the program's name, and output that cannot be written is an error too.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/message_service.h"

namespace kovarine::report {

inline constexpr std::string_view kProgramName = "kovarine-report";

// "kovarine-report: TEXT" and a line break on standard error.
inline void SayError(std::string_view text) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(kProgramName.size()), kProgramName.data(),
               static_cast<int>(text.size()), text.data());
}

// Writes the text to standard output; 0, or 1 after a message when it could not be written
// (a full disk, a closed pipe).
inline int PrintOrFail(std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) == 0 && written) return 0;
  SayError("cannot write the output");
  return 1;
}

// The billing file reader's messages, on standard error.
class StderrMessages final : public platform::MessageService {
 public:
  void ShowMessage(std::string_view text, platform::MessageIcon) override { SayError(text); }
};

}  // namespace kovarine::report
