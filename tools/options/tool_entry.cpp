#include <string>

#include "base/guarded_run.h"
#include "tools/options/tool_entry.h"

namespace kovarine::tools {

int RunTool(std::string_view name, const std::function<int()>& body) {
  return RunGuarded(body, [&](const std::string& what) {
    (void)WriteToStream(Stream::kError, std::string(name) + ": " + what + "\n");
  });
}

}  // namespace kovarine::tools
