/*
 * Checks the step that saves the settings when the program closes. CloseCapture takes the window
 * state and its restored placement as doubles, rounds them into the Settings it is given, and then
 * writes all settings to the path. The tests look at both results, the changed object and the file
 * read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "settings/closing_capture.h"
#include "settings/settings_reader.h"
#include "tests/settings/settings_test_support.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

using test::kScreen;

class CloseCaptureTest : public testing::Test {
 protected:
  // Options changed during the run, which the closing step must write as they stand.
  Settings Running() const {
    // Built anew on each call, so a test can hand one copy to CloseCapture and compare it with
    // another.
    Settings settings = test::Defaults();
    settings.ViewMode = 0;
    settings.AxisMode = 2;
    settings.AxisMins = 240;
    settings.AxisOver = false;
    return settings;
  }
  test::TempDir dir_;
};

TEST_F(CloseCaptureTest, EmptyPathTouchesNothing) {
  // With the current folder moved into the empty test folder, a file created under a relative name
  // would be noticed.
  const test::ScopedCurrentPath inside(dir_.path());
  Settings settings = Running();
  EXPECT_EQ(CloseCapture(settings, "", {2, 10.0, 20.0, 500.0, 300.0}), kDone);
  EXPECT_EQ(settings, Running());
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(CloseCaptureTest, MaximizedWritesStateWithTheRoundedRestoredPlacement) {
  const std::string path = dir_.File("sub/Kovarine.ini");
  Settings settings = Running();
  // Halves go to the even neighbour: 100.5 becomes 100 and 201.5 becomes 202. The folder sub does
  // not exist yet and is made by the save.
  ASSERT_EQ(CloseCapture(settings, path, {2, 100.5, 201.5, 346.4, 139.6}), kDone);

  Settings expected = Running();
  expected.State = 2;
  expected.Left = 100;
  expected.Top = 202;
  expected.Width = 346;
  expected.Height = 140;
  EXPECT_EQ(settings, expected);

  Settings read{};
  GetPara(read, path, kScreen);
  EXPECT_EQ(read, expected);
}

TEST_F(CloseCaptureTest, PlacementThatDoesNotFitKeepsTheField) {
  Settings settings = Running();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The first three numbers are too large, too small and not a number, so Left, Top and Width keep
  // their values. A negative size does fit, and -20.5 rounds to the even -20.
  ASSERT_EQ(CloseCapture(settings, dir_.File("Kovarine.ini"), {0, 3e9, -3e9, nan, -20.5}), kDone);
  Settings expected = Running();
  expected.Height = -20;
  EXPECT_EQ(settings, expected);
}

TEST_F(CloseCaptureTest, ReportsAFailedWrite) {
  // A plain file stands where the path needs a folder, so the folder cannot be made.
  dir_.Write("blocker", "a file");
  Settings settings = Running();
  EXPECT_EQ(CloseCapture(settings, dir_.File("blocker/Kovarine.ini"), {1, 1.0, 2.0, 3.0, 4.0}),
            kFailed);
  // The settings object takes the new state even though the write failed.
  EXPECT_EQ(settings.State, 1);
}

}  // namespace
}  // namespace kovarine
