// Where an installed program finds the files that lie beside it in the build tree: an installed
// layout keeps programs in PREFIX/bin and their data in PREFIX/share/kovarine, helper programs in
// PREFIX/libexec/kovarine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kovarine {

// The data folder and the helper folder of an installed layout, relative to its prefix.
inline constexpr std::string_view kInstalledDataFolder = "share/kovarine";
inline constexpr std::string_view kInstalledHelperFolder = "libexec/kovarine";

// The path of `relative` ('/'-separated) under the prefix of the program folder `programFolder`
// when that folder is a prefix's "bin" ("/usr/bin", "/opt/k/bin/"); nothing for any other
// folder. Paths use '/'; the result has no doubled separator.
std::optional<std::string> InstalledPath(std::string_view programFolder, std::string_view relative);

}  // namespace kovarine
