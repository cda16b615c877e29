// Replacing a file's content whole without ever leaving it half written.
#pragma once

#include <string_view>

#include "base/status.h"

namespace kovarine {

// Makes the file at path (UTF-8) hold exactly bytes. The bytes are written to a new temporary
// file in the same folder, which is then renamed over the target (an atomic replacement on
// POSIX; on Windows the rename replaces an existing file too). On any failure the temporary
// file is removed, the target is left as it was, and kFailed is returned. Never throws.
// The new file gets the default permissions, not those of the file it replaces.
Status ReplaceFileBytes(std::string_view path, std::string_view bytes);

}  // namespace kovarine
