// Which file or folder a path names on Windows, for the reader's file key, the folder watch and
// the replacement of a linked file.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/file_access.h"
#include "platform/win32/windows_api.h"

namespace kovarine::platform {

// A handle to what the path names (a file or a folder, through symbolic links) that reads only
// its metadata and shares everything, so that no writer is ever held up; INVALID_HANDLE_VALUE
// when it cannot be opened. The caller closes it.
HANDLE OpenForMetadata(const std::filesystem::path& path);

// The volume's serial number and the file index of what the path names (a file or a folder),
// read through OpenForMetadata. Nothing when the path cannot be opened or the system gives no
// identity.
std::optional<FileIdentity> Win32FileIdentity(const std::filesystem::path& path);

// The path of what the path opens through symbolic links (GetFinalPathNameByHandleW, without
// its \\?\ prefix; \\?\UNC\ back to \\), read through OpenForMetadata. Nothing when the path
// cannot be opened or the system gives no name.
std::optional<std::filesystem::path> Win32FinalPath(const std::filesystem::path& path);

}  // namespace kovarine::platform
