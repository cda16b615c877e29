// Which file or folder a path names on Windows, for the reader's file key and the folder watch.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/file_access.h"

namespace kovarine::platform {

// The volume's serial number and the file index of what the path names (a file or a folder),
// read from a handle opened for no access at all: it reads only the metadata and shares
// everything. Nothing when the path cannot be opened or the system gives no identity.
std::optional<FileIdentity> Win32FileIdentity(const std::filesystem::path& path);

}  // namespace kovarine::platform
