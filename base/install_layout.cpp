/*
 * Finds an install prefix from the folder's text alone, without touching the disk, and appends a
 * relative path to it.
 */
#include "base/install_layout.h"

namespace kovarine {

std::optional<std::string> InstalledPath(std::string_view programFolder, std::string_view relative) {
  std::string_view folder = programFolder;
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  const std::size_t slash = folder.rfind('/');
  if (slash == std::string_view::npos || folder.substr(slash + 1) != "bin") return std::nullopt;
  // The slash stays: "/opt/k/bin/" gives "/opt/k/", "/bin" gives "/".
  std::string path(folder.substr(0, slash + 1));
  path += relative;
  return path;
}

}  // namespace kovarine
