// QtFormWindow and its picture widgets keep the form contract (offscreen platform).
#include "tests/support/form_contract.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_services.h"

namespace kovarine::test {
namespace {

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
                return QTest::qWaitFor(done, milliseconds);
              },
              [this](platform::FormHost& main, int milliseconds) -> std::optional<int> {
                services.SetMainWindow(&static_cast<platform::QtFormWindow&>(main));
                services.SetMainLoopRunning(true);
                bool late = false;
                QTimer guard;
                guard.setSingleShot(true);
                QObject::connect(&guard, &QTimer::timeout, [&late] {
                  late = true;
                  QCoreApplication::exit(-1);
                });
                guard.start(milliseconds);
                const int status = QApplication::exec();
                services.SetMainLoopRunning(false);
                if (late) return std::nullopt;
                return status;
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

TEST(QtFormContract, Closing) {
  QtFormRig qt;
  CheckClosingContract(qt.rig);
}

TEST(QtFormContract, ProgramEnd) { CheckProgramEndContracts<QtFormRig>(); }

TEST(QtFormContract, EndProgram) {
  QtFormRig qt;
  CheckEndProgramContract(qt.rig);
}

}  // namespace
}  // namespace kovarine::test
