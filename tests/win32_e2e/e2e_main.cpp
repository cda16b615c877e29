// The end-to-end suites share one process, with the common controls (the canvas's tool tip)
// registered as the program registers them.
#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"

int main(int argc, char** argv) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
