/*
 * Builds the candidate paths of the picture writer from this program's own folder and tries to
 * become each in turn. A successful start never comes back, so reaching the end means that all of
 * them failed.
 */
#include "tools/report/picture_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/install_layout.h"

namespace kovarine::report {

std::vector<std::string> PictureWriterPaths(std::string_view programFolder) {
  std::string beside(programFolder);
  if (!beside.empty() && beside.back() != '/') beside += '/';
  beside += kPictureWriterName;
  std::vector<std::string> paths{beside};
  if (auto installed =
          InstalledPath(programFolder, std::string(kInstalledHelperFolder) + "/" + std::string(kPictureWriterName))) {
    paths.push_back(std::move(*installed));
  }
  return paths;
}

void ExecPictureWriter(char** argv, std::string& error) {
  std::error_code failure;
  // The link names the running executable itself, whereas argv[0] may be a bare name found through
  // PATH.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (failure) {
    error = "cannot find the program's folder: " + failure.message();
    return;
  }
  int lastError = ENOENT;
  for (const std::string& path : PictureWriterPaths(self.parent_path().string())) {
    execv(path.c_str(), argv);
    // A later failure replaces an earlier one, so the message gives the reason for the last path
    // tried.
    lastError = errno;
  }
  error = "cannot start " + std::string(kPictureWriterName) + ": " + std::strerror(lastError);
}

}  // namespace kovarine::report
