// Win32FormWindow and its pictures keep the form contract.
#include "tests/support/form_contract.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/win32/win32_form_window.h"
#include "platform/win32/win32_services.h"
#include "tests/win32/pump_until.h"

namespace kovarine::platform {
namespace {

struct Win32FormRig {
  Win32Services services;
  std::vector<std::unique_ptr<Win32FormWindow>> windows;
  test::FormRig rig{[this](test::RecordingForm& form) -> FormHost& {
                      auto& window = *windows.emplace_back(std::make_unique<Win32FormWindow>(form, services));
                      EXPECT_TRUE(window.LoadForm());
                      window.ShowAsPlaced();
                      return window;
                    },
                    &PumpUntil,
                    [this](FormHost& main, int milliseconds) -> std::optional<int> {
                      services.SetMainWindow(&static_cast<Win32FormWindow&>(main));
                      services.SetMainLoopRunning(true);
                      bool late = false;
                      const std::unique_ptr<Timer> guard = services.CreateTimer([&late] {
                        late = true;
                        PostQuitMessage(-1);
                      });
                      guard->Start(milliseconds);
                      MSG message{};
                      while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                        TranslateMessage(&message);
                        DispatchMessageW(&message);
                      }
                      services.SetMainLoopRunning(false);
                      if (late) return std::nullopt;
                      return static_cast<int>(message.wParam);
                    }};
};

TEST(Win32FormContract, Window) {
  Win32FormRig win32;
  test::CheckWindowContract(win32.rig);
}

TEST(Win32FormContract, Picture) {
  Win32FormRig win32;
  test::CheckPictureContract(win32.rig);
}

TEST(Win32FormContract, Closing) {
  Win32FormRig win32;
  test::CheckClosingContract(win32.rig);
}

TEST(Win32FormContract, ProgramEnd) { test::CheckProgramEndContracts<Win32FormRig>(); }

TEST(Win32FormContract, EndProgram) {
  Win32FormRig win32;
  test::CheckEndProgramContract(win32.rig);
}

}  // namespace
}  // namespace kovarine::platform
