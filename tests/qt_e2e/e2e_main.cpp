// The end-to-end suites share one QApplication on the offscreen platform.
#include <QApplication>

#include "platform/qt/gui_session.h"
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  kovarine::platform::PreferJapaneseFonts();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
