// QtFormWindow and its picture widgets keep the form contract (offscreen platform).
#include "tests/support/form_contract.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_services.h"

namespace kovarine::test {
namespace {

// Supplies the shared contract checks with real Qt windows: for each form it gets, the rig builds,
// loads and shows a window, waits until it is exposed and returns it as the host. Windows are held
// by pointer, so earlier references survive the vector's growth, and services, declared first,
// outlives them.
struct QtFormRig {
  platform::QtServices services;
  std::vector<std::unique_ptr<platform::QtFormWindow>> windows;
  FormRig rig{[this](RecordingForm& form) -> platform::FormHost& {
                auto& window = *windows.emplace_back(std::make_unique<platform::QtFormWindow>(form, services));
                EXPECT_TRUE(window.LoadForm());
                window.ShowAsPlaced();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
                return window;
              },
              [](const std::function<bool()>& done, int milliseconds) {
                // Qt events are processed while waiting, so timers can fire; the result is false
                // if the condition still fails at the timeout.
                return QTest::qWaitFor(done, milliseconds);
              }};
};

TEST(QtFormContract, Window) {
  QtFormRig qt;
  CheckWindowContract(qt.rig);
}

TEST(QtFormContract, Picture) {
  QtFormRig qt;
  CheckPictureContract(qt.rig);
}

TEST(QtFormContract, EndProgram) {
  QtFormRig qt;
  CheckEndProgramContract(qt.rig);
}

}  // namespace
}  // namespace kovarine::test
