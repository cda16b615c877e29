// Writing a listing for the shell scripts that wait on it: a reader of the file sees either no
// file or the whole text, never a file still being written.
#pragma once

#include <cstdio>
#include <string>

#include "platform/win32/windows_api.h"

namespace kovarine::tools {

// Writes the text to path + ".part" and renames that over path. False when any step fails (the
// old file at path is then as it was).
inline bool WriteWhole(const std::wstring& path, const std::string& text) {
  const std::wstring partial = path + L".part";
  FILE* file = _wfopen(partial.c_str(), L"wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) != 0 || !written) return false;
  return MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace kovarine::tools
