// The folder's change notification and the thread timers keep the file-watch and timer contract.
#include "platform/win32/win32_services.h"
#include "tests/support/watch_contract.h"
#include "tests/win32/pump_until.h"

#include <gtest/gtest.h>

namespace kovarine::platform {
namespace {

// CreateSymbolicLinkW, checked by opening the link: Wine answers success and makes nothing.
bool MakeLink(const std::filesystem::path& target, const std::filesystem::path& link) {
  if (!CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) return false;
  std::error_code error;
  return std::filesystem::equivalent(link, target, error);
}

test::WatchRig Win32Rig(Win32Services& services) {
  return test::WatchRig{services, services, [](const std::string&) {}, &PumpUntil, &MakeLink};
}

TEST(Win32WatchContract, FileChanges) {
  Win32Services services;
  test::WatchRig rig = Win32Rig(services);
  test::CheckWatchContract(rig);
}

TEST(Win32WatchContract, ChangesThroughALink) {
  Win32Services services;
  test::WatchRig rig = Win32Rig(services);
  test::CheckLinkContract(rig);
}

TEST(Win32WatchContract, Timers) {
  Win32Services services;
  test::WatchRig rig = Win32Rig(services);
  test::CheckTimerContract(rig);
}

}  // namespace
}  // namespace kovarine::platform
