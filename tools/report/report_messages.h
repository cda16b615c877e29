// How kovarine-report and its picture writer speak: every message on standard error begins with
// the program's name, and output that cannot be written is an error too.
#pragma once

#include <string>
#include <string_view>

#include "platform/message_service.h"
#include "tools/options/tool_entry.h"

namespace kovarine::report {

inline constexpr std::string_view kProgramName = "kovarine-report";

// "kovarine-report: TEXT" and a line break on standard error (tools::SayError).
inline void SayError(std::string_view text) { tools::SayError(kProgramName, text); }

// Writes the output to standard output: `text` (UTF-8) to a console, `bytes` (the text in the
// encoding chosen) to a file or a pipe; 0, or 1 after a message when it could not be written
// (a full disk, a closed pipe).
inline int PrintOrFail(std::string_view text, std::string_view bytes) {
  if (tools::WriteToStream(tools::Stream::kOutput, text, bytes)) return 0;
  SayError("cannot write the output");
  return 1;
}
// The same with the text's tools::ConsoleCodePageBytes for a file or a pipe.
inline int PrintOrFail(std::string_view utf8) { return PrintOrFail(utf8, tools::ConsoleCodePageBytes(utf8)); }

// The billing file reader's messages, on standard error.
class StderrMessages final : public platform::MessageService {
 public:
  void ShowMessage(std::string_view text, platform::MessageIcon) override { SayError(text); }
};

}  // namespace kovarine::report
