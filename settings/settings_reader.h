// Reading the settings file: the byte-level parser and GetPara, which reads a file over the defaults.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/file_access.h"
#include "settings/settings.h"

namespace kovarine {

// Applies the settings found in the bytes of a settings file (cp932) onto the fields; fields the
// bytes do not give, or give a value that does not convert, keep their value. The lines are
// those of TextLines (settings/text_lines.h): CR LF or LF alone, a UTF-8 byte order mark in front
// skipped, a last line without an end read when `whole` (the bytes are the whole file). The
// [Settings] section header is compared case-blind on the whole line; a key counts only at the
// very start of a line and immediately followed by "=".
void ParseSettingsBytes(std::string_view bytes, Settings& settings, bool whole = true);

// GetPara reads no more than this many bytes from the start of the file, once: the lines that end
// beyond them, and a line the limit cuts, are not there. The program writes about 150 bytes; a file of any size costs the
// start-up no more than this.
inline constexpr std::size_t kSettingsReadLimit = 64 * 1024;

// Sets the defaults for the screen, then the values of the settings file at settingsPath (UTF-8),
// read up to kSettingsReadLimit bytes. An empty path, a missing, empty or unreadable file, or a
// folder leaves the defaults.
void GetPara(Settings& settings, std::string_view settingsPath, ScreenSize screen);

// As above, through the given file access.
void GetPara(Settings& settings, std::string_view settingsPath, ScreenSize screen,
             platform::FileAccess& files);

}  // namespace kovarine
