/*
 * Writes through the given file operations in one of two ways: straight into a special target, or
 * into a temporary that takes the target's name as the last step.
 */
#include "tools/report/replace_file.h"

namespace kovarine::report {
namespace {

Status Fail(const std::string& path, FileOps& ops, std::string& error) {
  error = "cannot write " + path + ": " + ops.LastError();
  return kFailed;
}

}  // namespace

Status ReplaceFile(const std::string& path, std::string_view bytes, FileOps& ops, std::string& error) {
  if (ops.WritesInPlace(path)) {
    const auto handle = ops.OpenExisting(path);
    if (!handle) return Fail(path, ops, error);
    const bool written = ops.WriteAll(*handle, bytes);
    if (!written) {
      // The reason is fetched before closing, which could fail too and replace it.
      std::string reason = ops.LastError();
      (void)ops.Close(*handle);
      error = "cannot write " + path + ": " + reason;
      return kFailed;
    }
    return ops.Close(*handle) ? kDone : Fail(path, ops, error);
  }

  std::string temporary;
  const auto handle = ops.CreateBeside(path, temporary);
  if (!handle) return Fail(path, ops, error);
  // Syncing before the rename keeps the target's name from pointing to data that has not reached
  // the disk.
  if (!ops.WriteAll(*handle, bytes) || !ops.Sync(*handle)) {
    std::string reason = ops.LastError();
    (void)ops.Close(*handle);
    ops.Remove(temporary);
    error = "cannot write " + path + ": " + reason;
    return kFailed;
  }
  // A failed close skips the rename, so the old target stays.
  if (!ops.Close(*handle) || !ops.Rename(temporary, path)) {
    std::string reason = ops.LastError();
    ops.Remove(temporary);
    error = "cannot write " + path + ": " + reason;
    return kFailed;
  }
  return kDone;
}

}  // namespace kovarine::report
