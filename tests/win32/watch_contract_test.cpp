// The folder's change notification and the thread timers keep the file-watch and timer contract.
#include "platform/win32/win32_services.h"
#include "tests/support/watch_contract.h"
#include "tests/win32/pump_until.h"

#include <gtest/gtest.h>

namespace kovarine::platform {
namespace {

test::WatchRig Win32Rig(Win32Services& services) {
  return test::WatchRig{services, services, [](const std::string&) {}, &PumpUntil};
}

TEST(Win32WatchContract, FileChanges) {
  Win32Services services;
  test::WatchRig rig = Win32Rig(services);
  test::CheckWatchContract(rig);
}

TEST(Win32WatchContract, Timers) {
  Win32Services services;
  test::WatchRig rig = Win32Rig(services);
  test::CheckTimerContract(rig);
}

}  // namespace
}  // namespace kovarine::platform
