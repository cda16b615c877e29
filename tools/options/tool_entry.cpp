/*
 * Hands a tool's body to RunGuarded with a reporter that puts the tool's name first, in the form
 * of its other error messages.
 */
#include <string>

#include "base/guarded_run.h"
#include "tools/options/tool_entry.h"

namespace kovarine::tools {

int RunTool(std::string_view name, const std::function<int()>& body) {
  return RunGuarded(body, [&](const std::string& what) { SayError(name, what); });
}

void SayError(std::string_view name, std::string_view text) {
  (void)WriteToStream(Stream::kError, std::string(name) + ": " + std::string(text) + "\n");
}

}  // namespace kovarine::tools
