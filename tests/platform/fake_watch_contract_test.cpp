// The fake platform's watches and timers keep the contract the adapters keep.
#include "tests/support/watch_contract.h"

#include <gtest/gtest.h>

#include "tests/support/fake_platform.h"

namespace kovarine::test {
namespace {

// The rig and its lambdas refer to the caller's services, so these must outlive it; the tests
// declare them first for that reason.
WatchRig FakeRig(FakeServices& services) {
  return WatchRig{services, services,
                  [&services](const std::string& path) { services.fileWatch.Fire(path); },
                  [&services](const std::function<bool()>& done, int milliseconds) {
                    return AdvanceUntil(services, done, milliseconds);
                  },
                  &MakeFilesystemLink};
}

TEST(FakeWatchContract, FileChanges) {
  FakeServices services;
  WatchRig rig = FakeRig(services);
  CheckWatchContract(rig);
}

TEST(FakeWatchContract, ChangesThroughALink) {
  FakeServices services;
  WatchRig rig = FakeRig(services);
  CheckLinkContract(rig);
}

TEST(FakeWatchContract, Timers) {
  FakeServices services;
  WatchRig rig = FakeRig(services);
  CheckTimerContract(rig);
}

// Fire returns the number of watches it reached. A change in the other folder reaches none, though
// the file name is the same, while a different name in the watched folder reaches the one watch:
// matching goes by folder, not by file. The callback therefore runs once in all.
TEST(FakeWatchContract, FireReachesOnlyTheWatchesOfThatFolder) {
  const TempDir one;
  const TempDir other;
  FakeServices services;
  int calls = 0;
  auto watch = services.Watch(one.File("usage.log"), [&] { ++calls; });
  EXPECT_EQ(services.fileWatch.Fire(other.File("usage.log")), 0);
  EXPECT_EQ(services.fileWatch.Fire(one.File("Kovarine.ini")), 1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace kovarine::test
