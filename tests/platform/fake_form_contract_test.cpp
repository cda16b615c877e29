// The fake platform's windows and pictures keep the contract the adapters keep.
#include "tests/support/form_contract.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/fake_platform.h"

namespace kovarine::test {
namespace {

struct FakeFormRig {
  FakeServices services;
  std::vector<std::unique_ptr<FakeFormHost>> hosts;
  FormRig rig{[this](RecordingForm& form) -> platform::FormHost& {
                auto& host = *hosts.emplace_back(std::make_unique<FakeFormHost>(form.Design(), services));
                EXPECT_TRUE(host.LoadForm(form));
                return host;
              },
              [this](const std::function<bool()>& done, int milliseconds) {
                return AdvanceUntil(services, done, milliseconds);
              },
              [this](platform::FormHost& main, int milliseconds) {
                services.life.SetMainForm(static_cast<FakeFormHost&>(main).fakeWindow().life);
                services.life.SetMainLoopRunning(true);
                AdvanceUntil(services, [this] { return services.quitStatus.has_value(); }, milliseconds);
                services.life.SetMainLoopRunning(false);
                return services.quitStatus;
              }};
};

TEST(FakeFormContract, Window) {
  FakeFormRig fake;
  CheckWindowContract(fake.rig);
}

TEST(FakeFormContract, Picture) {
  FakeFormRig fake;
  CheckPictureContract(fake.rig);
}

TEST(FakeFormContract, Closing) {
  FakeFormRig fake;
  CheckClosingContract(fake.rig);
}

TEST(FakeFormContract, ProgramEnd) { CheckProgramEndContracts<FakeFormRig>(); }

TEST(FakeFormContract, EndProgram) {
  FakeFormRig fake;
  CheckEndProgramContract(fake.rig);
}

}  // namespace
}  // namespace kovarine::test
