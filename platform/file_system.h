// The file-system questions the core asks of the platform beyond std::filesystem: how a UTF-8
// path becomes a native path, how a path text splits into its folder and its name, creating a
// folder chain, whether a path names an ordinary file, and a file's time stamp.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/status.h"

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

// How the system splits a path text (UTF-8; these bytes never occur inside a multi-byte
// character). Windows: "\" and "/" both separate elements, and the ":" of a drive ("C:") ends
// one. Elsewhere only "/" separates, and ":" and "\" are characters of a name like any other.
bool IsPathSeparator(char c);
bool IsDriveMark(char c);

// Where a path's file name begins: just after its last separator or drive mark; 0 when it has
// neither.
std::size_t NameStart(std::string_view path);

// The directory part of a path: scanning from the end, at the first separator the text before it
// (the separator dropped), at a drive mark first the text up to and including it; with neither,
// the empty text. Windows: "C:\a\b.ini" -> "C:\a", "C:b.ini" -> "C:". Elsewhere:
// "/home/u/C:notes.ini" -> "/home/u", "a\b.ini" -> "".
std::string DirPart(std::string_view path);

// Creates every missing directory along a directory path: empty elements are dropped, a leading
// separator makes it absolute, and on Windows a drive element such as "C:" counts as existing.
// kDone when the path exists as directories afterwards and for the empty text; kFailed when an
// element exists and is not a directory or anything else fails. Never throws.
Status MakeDirPath(std::string_view directory);

// The separator the platform puts between the elements of a path it builds.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

}  // namespace kovarine::platform
