// QFileSystemWatcher and QTimer as the meter uses them keep the file-watch and timer contract.
#include "tests/support/watch_contract.h"

#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/qt_services.h"

namespace kovarine::test {
namespace {

WatchRig QtRig(platform::QtServices& services) {
  // No extra step is needed in the third place, so that callback is empty. Waiting must go through
  // qWaitFor, which runs the event loop: watcher signals and timers arrive only while it runs.
  return WatchRig{services, services, [](const std::string&) {},
                  [](const std::function<bool()>& done, int milliseconds) {
                    return QTest::qWaitFor(done, milliseconds);
                  },
                  &MakeFilesystemLink};
}

TEST(QtWatchContract, FileChanges) {
  // Declared before the rig, which is built on it, so it is destroyed after it.
  platform::QtServices services;
  WatchRig rig = QtRig(services);
  CheckWatchContract(rig);
}

TEST(QtWatchContract, ChangesThroughALink) {
  platform::QtServices services;
  WatchRig rig = QtRig(services);
  CheckLinkContract(rig);
}

TEST(QtWatchContract, Timers) {
  platform::QtServices services;
  WatchRig rig = QtRig(services);
  CheckTimerContract(rig);
}

}  // namespace
}  // namespace kovarine::test
