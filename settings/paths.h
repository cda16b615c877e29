// Path helpers of the settings file: the folder part of a path, and creating a folder chain.
#pragma once

#include <string>
#include <string_view>

#include "base/status.h"

namespace kovarine {

// The directory part of a path (UTF-8): scanning from the end, at the first "\" or "/" the text
// before it (the separator dropped); at the first ":" the text up to and including the ":";
// with neither, the empty text. "C:\a\b.ini" -> "C:\a", "C:b.ini" -> "C:", "b.ini" -> "".
std::string DirPart(std::string_view path);

// Creates every missing directory along a directory path (UTF-8, elements separated by "\" or
// "/"; empty elements are dropped; a leading separator makes it absolute; a drive element such
// as "C:" counts as existing). kDone when the path exists as directories afterwards and for the
// empty text; kFailed when an element exists and is not a directory or anything else fails.
// Never throws.
Status MakeDirPath(std::string_view directory);

}  // namespace kovarine
