// Replacing a file's content whole and durably, without ever leaving it half written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/status.h"
#include "platform/file_writer.h"

namespace kovarine {

// The name of a temporary file beside the file named targetName: targetName, ".new-" and the
// tag as 16 lower-case hexadecimal digits.
std::string TemporaryName(std::string_view targetName, std::uint64_t tag);

// Whether entryName is such a temporary name of targetName (the target's name compared letter
// case aside, as the settings file's name is; the digits in either case).
bool IsTemporaryName(std::string_view entryName, std::string_view targetName);

// Makes the file at path (UTF-8) hold exactly bytes, in these steps, on the file that path
// leads to (FileWriter::ReplacedFile): a symbolic link at path stays the link it was, and its
// target is replaced in the target's own folder; a link chain that does not end is kFailed.
// 1. removes the temporary files of this target that an earlier, interrupted replacement left
//    in its folder (ordinary files with a temporary name; nothing else is touched);
// 2. creates a temporary file with a random tag, exclusively, so that no other file is ever
//    written into (a few tags are tried when a name is taken), with the permission bits of the
//    file it replaces;
// 3. writes the bytes, flushes them to the storage and closes the file;
// 4. renames it over the target in one step, then flushes the folder. A folder that cannot be
//    flushed does not undo the replacement and does not count as a failure.
// On a failure in steps 2 to 4 the temporary file is removed, the target is left as it was, and
// kFailed is returned; kDone only once the new file stands under the target's name.
// Never throws.
Status ReplaceFileBytes(platform::FileWriter& files, std::string_view path, std::string_view bytes);

// The same through the platform's file system.
Status ReplaceFileBytes(std::string_view path, std::string_view bytes);

}  // namespace kovarine
