// The view panel drawn with GDI and the face Wine draws "MS UI Gothic" with, at 96, 120, 144 and
// 192 dots per inch: a 130-hour axis labels its line of 114 hours with all three digits, the
// panel's longest lines end inside the 112-pixel text strip, the year graph's month numbers stand
// apart, and at 192 lines and boxes lie where they lie at 96, doubled.
#include <gtest/gtest.h>

#include "platform/win32/gdi_surface.h"
#include "tests/support/panel_ink.h"
#include "tools/report/gdi_picture.h"

namespace kovarine::platform {
namespace {

// A picture control over a GdiSurface, without a window: the Windows report's.
using kovarine::report::GdiPicture;

TEST(GdiPanel, AHundredAndThirtyHourAxisDrawsItsThreeDigitLabelWhole) {
  for (const double scale : test::kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    test::ExpectWholeHourLabel<GdiPicture>(scale);
  }
}

TEST(GdiPanel, TheLongestLinesEndInsideTheTextStrip) {
  for (const double scale : test::kScales) {
    for (const test::StripCase& c : test::LongestLineCases()) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", " << c.name);
      test::ExpectTextInsideStrip<GdiPicture>(c.state, scale);
    }
  }
}

TEST(GdiPanel, TheMonthNumbersStandApartAtEveryScale) {
  for (const double scale : test::kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    test::ExpectMonthNumbersApart<GdiPicture>(scale);
  }
}

TEST(GdiPanel, TheYearGraphAtScale2IsTheOneAtScale1Doubled) {
  for (const int grafType : {0, 1}) {
    SCOPED_TRACE(grafType == 0 ? "flat" : "3-D");
    test::ExpectYearGraphDoubledAtScale2<GdiPicture>(test::GridYearState(grafType));
  }
}

}  // namespace
}  // namespace kovarine::platform
