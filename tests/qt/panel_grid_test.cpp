// The year graph on the Qt surface at scale 2 against scale 1: lines two pixels wide and filled
// boxes lie on one pixel grid, so the picture at 2 is the one at 1 doubled.
#include <gtest/gtest.h>

#include "platform/qt/qimage_picture.h"
#include "tests/support/panel_ink.h"

namespace kovarine {
namespace {

TEST(PanelGrid, TheYearGraphAtScale2IsTheOneAtScale1Doubled) {
  for (const int grafType : {0, 1}) {
    SCOPED_TRACE(grafType == 0 ? "flat" : "3-D");
    test::ExpectYearGraphDoubledAtScale2<platform::QImagePicture>(test::GridYearState(grafType));
  }
}

}  // namespace
}  // namespace kovarine
