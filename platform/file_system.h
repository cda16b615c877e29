// The file-system questions the core asks of the platform beyond std::filesystem: how a UTF-8
// path becomes a native path, whether a path names an ordinary file, and a file's time stamp.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kovarine::platform {

// The native path of a UTF-8 path text (wide characters on Windows, the bytes elsewhere).
std::filesystem::path ToFsPath(std::string_view utf8Path);

// The UTF-8 text of a native path.
std::string PathToUtf8(const std::filesystem::path& path);

// Whether the path names an existing ordinary file. Folders never count; on Windows neither do
// files with the hidden or system attribute, which count as missing.
bool IsOrdinaryFile(std::string_view utf8Path);

// The last-modification time of the file at the UTF-8 path, as finely as the file system keeps
// it (on Windows the 100-ns ticks within the second too, which the runtime's stat drops), on
// std::filesystem's clock; nothing when it cannot be taken.
std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view utf8Path);

// The separator the platform puts between the elements of a path it builds.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

}  // namespace kovarine::platform
