/*
 * Checks how part of a picture is enlarged for a display scale, first on one row of letters where
 * the sampling can be read as text, then on a real button. The second test draws a button on a
 * fake picture and compares it with what ScaledPart gives for the same frame, so both ways must
 * agree.
 */
#include "resources/scaled_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/button_frames.h"
#include "platform/scale.h"
#include "resources/images.h"
#include "tests/support/recording_surface.h"

namespace kovarine {
namespace {

// A 4 × 1 picture of the letters a, b, c and a transparent pixel, and the letters of a row.
Image Row() {
  // The letter is stored in the red channel, from which Letters reads it back.
  Image image{4, 1, {Rgb{'a', 0, 0}, Rgb{'b', 0, 0}, Rgb{'c', 0, 0}, std::nullopt}};
  return image;
}
std::string Letters(const Image& image, int y) {
  std::string letters;
  for (int x = 0; x < image.width; ++x) {
    const auto pixel = image.At(x, y);
    letters += pixel ? static_cast<char>(pixel->r) : '.';
  }
  return letters;
}

TEST(ScaledPart, EveryDisplayPixelTakesTheDesignPixelUnderItsCentre) {
  // Display pixel i samples the design at (i + 0.5) / scale. At 1.5 the centres are 0.33, 1, 1.67,
  // 2.33, 3 and 3.67, which gives a, b, b, c and two transparent pixels. Three design pixels at
  // 1.5 make 4.5, rounded up to five.
  const struct {
    double scale;
    int x, width;
    std::string row;
  } cases[] = {
      {1.0, 0, 4, "abc."},         {2.0, 0, 4, "aabbcc.."},    {1.5, 0, 4, "abbc.."},
      {1.25, 0, 4, "abcc."},       {2.0, 1, 2, "bbcc"},         {1.5, 1, 3, "bcc.."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " from " << c.x);
    const Image scaled = ScaledPart(Row(), c.x, 0, c.width, 1, c.scale);
    EXPECT_EQ(scaled.height, c.scale >= 1.5 ? 2 : 1);
    for (int y = 0; y < scaled.height; ++y) EXPECT_EQ(Letters(scaled, y), c.row);
  }
}

TEST(ScaledPart, ButtonsAtAScaleShowTheirFrameInBlocks) {
  for (const double scale : {1.25, 1.5, 2.0}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    test::FakePicture button(3, 4, 1, 1, 0, true, scale);
    PutMidButton(button, 2);
    const int width = platform::ScalePixels(kMidButtonWidth, scale);
    const int height = platform::ScalePixels(kMidButtonHeight, scale);
    EXPECT_EQ(button.Width(), width);
    EXPECT_EQ(button.Height(), height);
    const Image expected = ScaledPart(MidButtonStrip(), 2 * kMidButtonWidth, 0, kMidButtonWidth, kMidButtonHeight, scale);
    int differing = 0;
    for (int y = 0; y < height; ++y) {
      // Transparent pixels are expected as black on the surface. Counting the differences gives
      // one message for a bad scale instead of one for each pixel.
      for (int x = 0; x < width; ++x) differing += button.surface().GetPixel(x, y) != expected.At(x, y).value_or(kBlack);
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace kovarine
