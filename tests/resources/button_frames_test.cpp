/*
 * Checks that a button takes over one frame of its image strip: its size, its pixels and a single
 * repaint, with its place unchanged. The first test puts each frame on buttons of several starting
 * sizes, the second puts one frame over another, and both compare pixels through ExpectFrame.
 */
#include "resources/button_frames.h"

#include <gtest/gtest.h>

#include "resources/images.h"
#include "tests/support/recording_surface.h"

namespace kovarine {
namespace {

struct StripCase {
  const char* name;
  // Function pointers let one loop serve both kinds of button.
  void (*put)(platform::PictureControl&, int);
  const Image& (*strip)();
  int frames;
  int width;
  int height;
};

// Every pixel of the button equals the frame's pixel of the strip.
void ExpectFrame(const test::FakePicture& button, const Image& strip, int frame, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The frames lie side by side: frame 6 of a strip with 16-pixel frames starts at x 96.
      const auto expected = strip.At(frame * width + x, y);
      ASSERT_TRUE(expected.has_value());
      ASSERT_EQ(button.surface().GetPixel(x, y), *expected) << "frame " << frame << " at " << x << ", " << y;
    }
  }
}

TEST(ButtonFramesTest, ButtonTakesTheFrameSizeAndItsPixels) {
  const StripCase cases[] = {
      {"min", PutMinButton, MinButtonStrip, 8, kMinButtonSize, kMinButtonSize},
      {"mid", PutMidButton, MidButtonStrip, 4, kMidButtonWidth, kMidButtonHeight},
  };
  // Smaller than both kinds, the exact size of each, and larger than both.
  const int sizes[][2] = {{1, 1}, {16, 16}, {42, 18}, {60, 40}};
  for (const StripCase& c : cases) {
    for (const auto& size : sizes) {
      for (int frame = 0; frame < c.frames; ++frame) {
        SCOPED_TRACE(testing::Message() << c.name << " " << size[0] << " x " << size[1] << " frame " << frame);
        test::FakePicture button(7, 9, size[0], size[1]);
        // A filler colour, so that a pixel left unpainted differs from the strip.
        button.recording().Clear(Rgb{1, 2, 3});
        c.put(button, frame);
        EXPECT_EQ(button.Left(), 7);
        EXPECT_EQ(button.Top(), 9);
        EXPECT_EQ(button.Width(), c.width);
        EXPECT_EQ(button.Height(), c.height);
        EXPECT_EQ(button.repaints, 1);
        ExpectFrame(button, c.strip(), frame, c.width, c.height);
      }
    }
  }
}

TEST(ButtonFramesTest, ANewFrameReplacesTheOldOne) {
  test::FakePicture button(0, 0, 16, 16);
  PutMinButton(button, 1);
  // From a higher frame to a lower one is tried below as well, down to frame 0.
  PutMinButton(button, 6);
  EXPECT_EQ(button.repaints, 2);
  ExpectFrame(button, MinButtonStrip(), 6, 16, 16);
  test::FakePicture word(0, 0, 42, 18);
  PutMidButton(word, 3);
  PutMidButton(word, 0);
  ExpectFrame(word, MidButtonStrip(), 0, 42, 18);
}

}  // namespace
}  // namespace kovarine
