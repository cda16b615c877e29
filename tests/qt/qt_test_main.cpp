// The test program of the Qt suite: a QGuiApplication (offscreen unless QT_QPA_PLATFORM says
// otherwise) for the fonts, made when the tests run and not when they are only listed.
#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/gui_session.h"

namespace {

class GuiEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override { session_ = std::make_unique<kovarine::platform::GuiSession>(); }
  void TearDown() override { session_.reset(); }

 private:
  std::unique_ptr<kovarine::platform::GuiSession> session_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new GuiEnvironment);  // gtest owns it
  return RUN_ALL_TESTS();
}
