// The user-interface font against the view panel's design: the face chosen, the hour labels
// within their margin left of the plot, the panel's longest text lines within the text strip and
// the year graph's month numbers apart, at every scale.
#include <gtest/gtest.h>

#include <string>

#include "graph/view_panel.h"
#include "platform/qt/qimage_picture.h"
#include "platform/qt/ui_font.h"
#include "tests/support/panel_ink.h"

namespace kovarine {
namespace {

using platform::QImagePicture;
using platform::QImageSurface;

TEST(UiFont, IsTheProportionalGothicTheStripIsMadeFor) {
  EXPECT_EQ(platform::UiFontFamily(), QStringLiteral("Ume UI Gothic")) << "scripts/setup installs it";
  EXPECT_EQ(platform::UiFontNote(), "");
  // Proportional: "W" is wider than a digit, and 3.5 "W" widths hold three digits and a blank.
  QImageSurface surface(1, 1);
  const int w = surface.MeasureText("W", kViewFont).width;
  EXPECT_GT(w, surface.MeasureText("1", kViewFont).width);
  EXPECT_GE(3.5 * w, surface.MeasureText("114 ", kViewFont).width);
  EXPECT_EQ(surface.MeasureText("W", kViewFont).height, 12) << "the design's 12-pixel line at 9 points";
}

TEST(UiFont, AHundredAndThirtyHourAxisDrawsItsThreeDigitLabelWhole) {
  for (const double scale : test::kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    test::ExpectWholeHourLabel<QImagePicture>(scale);
  }
}

class PanelLines : public ::testing::TestWithParam<test::StripCase> {};

TEST_P(PanelLines, EndInsideTheTextStripAtEveryScale) {
  for (const double scale : test::kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    test::ExpectTextInsideStrip<QImagePicture>(GetParam().state, scale);
  }
}

INSTANTIATE_TEST_SUITE_P(LongestLines, PanelLines, ::testing::ValuesIn(test::LongestLineCases()),
                         [](const ::testing::TestParamInfo<test::StripCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(UiFont, TheMonthNumbersStandApartAtEveryScale) {
  for (const double scale : test::kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    test::ExpectMonthNumbersApart<QImagePicture>(scale);
  }
}

}  // namespace
}  // namespace kovarine
