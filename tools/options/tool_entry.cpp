#include <exception>
#include <string>

#include "tools/options/tool_entry.h"

namespace kovarine::tools {

int RunTool(std::string_view name, const std::function<int()>& body) {
  std::string what;
  try {
    return body();
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
    what = "unexpected failure";
  }
  (void)WriteToStream(Stream::kError, std::string(name) + ": " + what + "\n");
  return 1;
}

}  // namespace kovarine::tools
