#include "settings/file_replace.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <random>
#include <system_error>

#include "platform/file_system.h"

namespace kovarine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".new-";
constexpr std::size_t kTagDigits = 16;
// Tags are random: a name already taken means another writer's file, so a few fresh ones are
// enough before the failure is an ordinary one (a folder that does not let us create files).
constexpr int kNameTries = 4;

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsHexDigit(char c) {
  const char lower = AsciiLower(c);
  return (lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'f');
}

std::uint64_t RandomTag() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(device());
}

// Removes the temporaries of targetName in folder; an unreadable folder or a file that cannot
// be removed is left for the next run.
void RemoveLeftovers(platform::FileWriter& files, const fs::path& folder, std::string_view targetName) {
  std::error_code error;
  fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
  if (error) return;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = platform::PathToUtf8(entry.path().filename());
    if (!IsTemporaryName(name, targetName)) continue;
    std::error_code statusError;
    if (entry.symlink_status(statusError).type() != fs::file_type::regular) continue;
    static_cast<void>(files.Remove(platform::PathToUtf8(entry.path())));
  }
}

Status WriteAndReplace(platform::FileWriter& files, std::string_view linkOrFile, std::string_view bytes) {
  // A symbolic link stays: the file it leads to is the one replaced, beside itself.
  const std::optional<std::string> replaced = files.ReplacedFile(linkOrFile);
  if (!replaced) return kFailed;
  const std::string_view path = *replaced;
  const fs::path target = platform::ToFsPath(path);
  const fs::path folder = target.parent_path();
  const std::string targetName = platform::PathToUtf8(target.filename());
  if (targetName.empty()) return kFailed;
  RemoveLeftovers(files, folder, targetName);

  std::string temporary;
  std::unique_ptr<platform::NewFile> file;
  for (int attempt = 0; attempt < kNameTries && !file; ++attempt) {
    temporary = platform::PathToUtf8(folder / platform::ToFsPath(TemporaryName(targetName, RandomTag())));
    file = files.CreateNew(temporary, path);
  }
  if (!file) return kFailed;

  const bool written = file->Write(bytes) && file->Flush();
  // Closed before anything else happens to it: Windows cannot remove or rename an open file.
  const bool closed = file->Close();
  file.reset();
  if (!written || !closed || !files.Replace(temporary, path)) {
    static_cast<void>(files.Remove(temporary));
    return kFailed;
  }
  static_cast<void>(files.FlushFolder(platform::PathToUtf8(folder)));
  return kDone;
}

}  // namespace

std::string TemporaryName(std::string_view targetName, std::uint64_t tag) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string name(targetName);
  name.append(kTemporaryMark);
  for (int shift = 60; shift >= 0; shift -= 4) name.push_back(kDigits[(tag >> shift) & 0xFu]);
  return name;
}

bool IsTemporaryName(std::string_view entryName, std::string_view targetName) {
  if (targetName.empty() || entryName.size() != targetName.size() + kTemporaryMark.size() + kTagDigits) return false;
  for (std::size_t i = 0; i < targetName.size(); ++i) {
    if (AsciiLower(entryName[i]) != AsciiLower(targetName[i])) return false;
  }
  entryName.remove_prefix(targetName.size());
  if (entryName.substr(0, kTemporaryMark.size()) != kTemporaryMark) return false;
  entryName.remove_prefix(kTemporaryMark.size());
  for (const char c : entryName) {
    if (!IsHexDigit(c)) return false;
  }
  return true;
}

Status ReplaceFileBytes(platform::FileWriter& files, std::string_view path, std::string_view bytes) {
  if (path.empty()) return kFailed;
  try {
    return WriteAndReplace(files, path, bytes);
  } catch (...) {
    return kFailed;
  }
}

Status ReplaceFileBytes(std::string_view path, std::string_view bytes) {
  return ReplaceFileBytes(platform::RealFileWriter(), path, bytes);
}

}  // namespace kovarine
