// Writing a file whole, so that a failure never leaves a cut-off file under the target's name:
// the bytes go to a new temporary file beside the target, every write and the close are
// checked, and only then is the temporary renamed over the target. A target that exists and is
// not itself an ordinary file (a device such as /dev/full, a FIFO, a symbolic link such as
// /dev/stdout) is written in place through its name, with the same checks: renaming over it
// would replace the device node or the link itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/status.h"

namespace kovarine::report {

// The file-system steps of ReplaceFile. Each failing call leaves its reason for LastError.
class FileOps {
 public:
  virtual ~FileOps() = default;
  // Whether the path names an existing file that is not itself an ordinary file (links are
  // not followed).
  virtual bool WritesInPlace(const std::string& path) = 0;
  // Creates a file that did not exist, exclusively, with a fresh name beside `target` (in its
  // folder); the handle, with `created` set to its path, or nothing.
  virtual std::optional<int> CreateBeside(const std::string& target, std::string& created) = 0;
  // Opens an existing file for writing through links, emptied, without creating it.
  virtual std::optional<int> OpenExisting(const std::string& path) = 0;
  // Writes all of the bytes (as many calls as it takes); false when any write fails.
  virtual bool WriteAll(int handle, std::string_view bytes) = 0;
  // Flushes the file's data to the disk; false when it fails.
  virtual bool Sync(int handle) = 0;
  // Closes the handle; false when the close reports an error (data not written).
  virtual bool Close(int handle) = 0;
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual void Remove(const std::string& path) = 0;
  // Why the last failing call failed, for a message ("No space left on device").
  virtual std::string LastError() = 0;
};

// The system's file calls (POSIX).
FileOps& SystemFileOps();

// Writes bytes as the file at path (UTF-8) as described above. kFailed with `error` set to
// "cannot write PATH: REASON" when any step fails; the temporary is removed then and the target
// left as it was.
Status ReplaceFile(const std::string& path, std::string_view bytes, FileOps& ops, std::string& error);

}  // namespace kovarine::report
