// The installed layout's data and helper paths, found from the program's folder.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/install_layout.h"

namespace kovarine {
namespace {

struct LayoutCase {
  const char* folder;
  std::optional<std::string> expected;
};

TEST(InstalledPath, FollowsOnlyAPrefixBinFolder) {
  const LayoutCase cases[] = {
      {"/usr/bin", "/usr/share/kovarine/Kovarine.txt"},
      {"/usr/bin/", "/usr/share/kovarine/Kovarine.txt"},
      {"/opt/k v/bin//", "/opt/k v/share/kovarine/Kovarine.txt"},
      {"/bin", "/share/kovarine/Kovarine.txt"},
      // The build tree and anything else named otherwise: no installed layout.
      {"/work/build/debug/meter/qt", std::nullopt},
      {"/usr/sbin", std::nullopt},
      {"/usr/bin/tools", std::nullopt},
      {"bin", std::nullopt},
      {"", std::nullopt},
      {"/", std::nullopt},
      {"C:\\Program Files\\Kovarine\\bin", std::nullopt},
  };
  for (const LayoutCase& c : cases) {
    EXPECT_EQ(InstalledPath(c.folder, std::string(kInstalledDataFolder) + "/Kovarine.txt"), c.expected) << c.folder;
  }
  EXPECT_EQ(InstalledPath("/usr/bin", std::string(kInstalledHelperFolder) + "/kovarine-report-png"),
            "/usr/libexec/kovarine/kovarine-report-png");
}

}  // namespace
}  // namespace kovarine
