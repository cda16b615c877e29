// The fake picture keeps the accessibility contract the adapters keep.
#include "tests/support/accessible_contract.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/support/recording_surface.h"

namespace kovarine::test {
namespace {

TEST(FakeAccessibleContract, AnnouncesWhatChangedOnce) {
  FakePicture picture(0, 0, 16, 16);
  // Taking the announcements also empties the picture's list, so a query sees only what was
  // announced since the one before.
  AccessibleRig rig{picture, [&picture] { return std::exchange(picture.announcements, {}); },
                    [&picture] {
                      platform::AccessibleText read = picture.accessible;
                      // A checked flag counts only on a checkable picture: checkable false with
                      // checked true reads as unchecked.
                      read.checked = read.checkable && read.checked;
                      return read;
                    }};
  CheckAccessibleContract(rig);
}

}  // namespace
}  // namespace kovarine::test
