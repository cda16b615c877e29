// The program's argument text on platforms that pass the arguments one by one: the command line
// less the program's name, rebuilt with a blank between the arguments and double quotes around
// any argument that holds a blank, so that the meter's own split gets them back.
#pragma once

#include <string>
#include <vector>

namespace kovarine::platform {

std::string ArgumentText(const std::vector<std::string>& argumentsAfterProgram);

}  // namespace kovarine::platform
