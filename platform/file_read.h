// The platform's half of RealFileAccess: one look at a path, memory for a text, and an open that
// never waits and refuses what is no ordinary file. One implementation per system.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/file_access.h"

namespace kovarine::platform {

// See FileAccess::Probe; kRejected for every failure but "no such file" and "not a directory".
PathProbe ProbePath(std::string_view utf8Path);

// See FileAccess::Allocate: nothing beyond the machine's physical memory.
ByteBuffer AllocateBytes(std::uintmax_t size);

// See FileAccess::OpenForReading.
std::unique_ptr<OpenedFile> OpenFileForReading(std::string_view utf8Path);

}  // namespace kovarine::platform
