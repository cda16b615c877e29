// The program's argument text on Windows: the raw command line (GetCommandLineW) less the
// program's own name, as the meter's own split expects it.
#pragma once

#include <string_view>

namespace kovarine::platform {

// Skips the program's name the way the system reads it, then the blanks (spaces and tabs)
// after it: a name that opens with a double quote runs up to and including the next double
// quote (all of the line when there is none), any other name up to the first blank. The rest is
// returned as it stands, trailing blanks included.
std::wstring_view ArgumentTextOf(std::wstring_view commandLine);

}  // namespace kovarine::platform
