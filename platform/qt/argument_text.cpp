/*
 * Joins the arguments in one pass; x, an empty one and y z give x "" "y z", the quotes keeping the
 * empty one from vanishing.
 */
#include "platform/qt/argument_text.h"

namespace kovarine::platform {

std::string ArgumentText(const std::vector<std::string>& argumentsAfterProgram) {
  std::string text;
  for (const std::string& argument : argumentsAfterProgram) {
    if (!text.empty()) text += ' ';
    if (argument.find(' ') != std::string::npos || argument.empty()) {
      text += '"' + argument + '"';
    } else {
      text += argument;
    }
  }
  return text;
}

}  // namespace kovarine::platform
