// The file-system steps of replacing a file whole and durably, behind an interface so that tests
// can make any one step fail. The order of the steps and the cleaning up belong to the caller
// (settings/file_replace.h); each call here does one step and decides nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kovarine::platform {

// A file created by FileWriter::CreateNew, open for writing. Destroying it closes it if Close
// was not called; the file itself stays where it is.
class NewFile {
 public:
  virtual ~NewFile() = default;
  // Appends all the bytes (short writes are continued); false when any of them could not be
  // written (a full disk, a size limit). What was written before the failure stays in the file.
  virtual bool Write(std::string_view bytes) = 0;
  // Makes the bytes written so far and the file's size reach the storage before returning
  // (fsync on POSIX, FlushFileBuffers on Windows); false when the system reports a failure.
  virtual bool Flush() = 0;
  // Closes the file; false when closing reports an error (the bytes may be lost). After Close,
  // whatever it returned, Write and Flush return false.
  virtual bool Close() = 0;
};

// A lock file held by this process; destroying it lets the lock go (so does the process's end,
// however it ends). The file itself stays.
class HeldLock {
 public:
  virtual ~HeldLock() = default;
};

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Creates the ordinary file at the UTF-8 path, empty, only if no entry of that name exists
  // (a file, a folder, a symbolic link, even a dangling one): O_CREAT | O_EXCL on POSIX,
  // CREATE_NEW on Windows, so two callers never share a file. On POSIX the new file gets the
  // permission bits of the existing file at permissionsOf, or those of a newly made file (the
  // umask applied) when there is none; Windows files have no permission bits and the argument is
  // not used. Nothing on failure (the name is taken, the folder is missing or not writable), in
  // which case no file was left behind.
  virtual std::unique_ptr<NewFile> CreateNew(std::string_view path, std::string_view permissionsOf) = 0;
  // Renames the file at from to to in the same folder, replacing a file at to in one step: a
  // reader sees the old file or the new one, never neither (rename on POSIX; MoveFileExW with
  // MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH on Windows, which returns once the move
  // is on the storage). false when nothing was renamed: to is a folder, or the system refuses
  // (Windows does for a read-only file at to; Wine replaces it).
  virtual bool Replace(std::string_view from, std::string_view to) = 0;
  // Makes the folder's list of names (a rename done in it) reach the storage: fsync of the
  // folder on POSIX; on Windows the write-through rename already has, and this returns true.
  // An empty folder text stands for the working folder. false when the system reports a failure.
  virtual bool FlushFolder(std::string_view folder) = 0;
  // Removes the file (never a folder) at the path; false when it is still there afterwards.
  virtual bool Remove(std::string_view path) = 0;
  // The file that replacing the one at path is to replace, so that a symbolic link at path
  // stays a link and its target gets the new bytes (a dotfile manager's link into a repository):
  // on POSIX where the link leads, the links of a chain followed, each relative target taken
  // from its link's folder, also when the last target does not exist yet. On Windows each
  // link's target is read from its reparse data, and an existing file at the end is taken where
  // GetFinalPathNameByHandleW says it opens (the file itself; under Wine also where a POSIX link,
  // which Wine shows as an ordinary file, leads). The path itself when it names nothing, and on
  // POSIX when it names no link. Nothing when the chain does not end (a loop, or over 40 links).
  virtual std::optional<std::string> ReplacedFile(std::string_view path) = 0;
  // Takes the exclusive lock of the file at the UTF-8 path, made empty when missing, waiting
  // while another process holds it (flock on POSIX, LockFileEx on Windows; within one process a
  // second lock of the same file waits too, each call opening the file anew). Nothing when the
  // file cannot be made or locked (a missing or read-only folder): the caller goes on without.
  virtual std::unique_ptr<HeldLock> Lock(std::string_view path) = 0;
};

// The platform's file system.
FileWriter& RealFileWriter();

}  // namespace kovarine::platform
