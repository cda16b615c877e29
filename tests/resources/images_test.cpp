/*
 * Checks the built-in pictures by features a reader could name, such as light edges, narrow tips
 * and colour counts, instead of comparing them with stored bitmaps. Button pictures are strips of
 * equally wide frames laid side by side, and Frame turns coordinates within one frame into strip
 * coordinates so that tests can count or compare pixels there. The icon and the sprites are
 * scanned directly. The tests only read the pictures through const references, so they share no
 * changing state and can run in any order.
 */
#include "resources/images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/color.h"

namespace kovarine {
namespace {

// An empty pixel is neither black nor white. The negated test therefore counts transparent pixels
// as drawn, which is one reason why the strips are also checked to be opaque.
bool IsBlack(const std::optional<Rgb>& pixel) { return pixel && *pixel == kBlack; }
bool IsWhite(const std::optional<Rgb>& pixel) { return pixel && *pixel == kWhite; }

// The pixels of one frame of a strip, frame i starting at x = i × width.
struct Frame {
  // Only a reference is kept, so the strip must outlive the Frame.
  const Image& strip;
  int index;
  int width;
  // Nothing keeps x inside the frame: frame 3 of width 16 puts x = 2 at strip column 50, but x =
  // 16 would read the first column of frame 4.
  std::optional<Rgb> At(int x, int y) const { return strip.At(index * width + x, y); }
  // Counts over a rectangle whose corners are both included, so 0, 0, 15, 15 covers 256 pixels and
  // x1 = x2 picks a single column.
  int Count(const std::function<bool(const std::optional<Rgb>&)>& test, int x1, int y1, int x2, int y2) const {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) count += test(At(x, y)) ? 1 : 0;
    }
    return count;
  }
  // Compares pixels, not positions in the strip, so two frames with different indexes can be
  // equal. The width and height of the left operand set the area, so both frames should have the
  // same size.
  bool operator==(const Frame& other) const {
    for (int y = 0; y < strip.height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (At(x, y) != other.At(x, y)) return false;
      }
    }
    return true;
  }
};

bool IsOpaque(const Image& image) {
  return std::all_of(image.pixels.begin(), image.pixels.end(), [](const auto& pixel) { return pixel.has_value(); });
}

TEST(ImagesTest, EveryPictureHasItsSize) {
  struct Case {
    std::string name;
    const Image& image;
    int width;
    int height;
  };
  const Case cases[] = {
      {"min strip", MinButtonStrip(), 128, 16}, {"mid strip", MidButtonStrip(), 168, 18},
      {"icon 32", WindowIcon(32), 32, 32},      {"icon 16", WindowIcon(16), 16, 16},
      {"sprite 0", AirSprite(0), 32, 32},       {"sprite 1", AirSprite(1), 32, 32},
      {"sprite 2", AirSprite(2), 32, 32},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.image.width, c.width) << c.name;
    EXPECT_EQ(c.image.height, c.height) << c.name;
    // Each pixel has its own element, transparent or not: the 128 × 16 strip needs 2048.
    EXPECT_EQ(c.image.pixels.size(), static_cast<std::size_t>(c.width * c.height)) << c.name;
  }
}

TEST(ImagesTest, PicturesAreBuiltOnceAndOtherArgumentsFallBack) {
  // Addresses are compared, so a function that built an equal picture anew for each call would
  // fail. Frame and the tests below keep references on the strength of this.
  EXPECT_EQ(&MinButtonStrip(), &MinButtonStrip());
  EXPECT_EQ(&MidButtonStrip(), &MidButtonStrip());
  EXPECT_EQ(&WindowIcon(16), &WindowIcon(16));
  EXPECT_NE(&WindowIcon(16), &WindowIcon(32));
  // Sizes without a picture of their own give the 32-pixel icon. In the same way sprite indexes
  // just outside the range, -1 and kAirSpriteCount, give sprite 0.
  EXPECT_EQ(&WindowIcon(0), &WindowIcon(32));
  EXPECT_EQ(&WindowIcon(48), &WindowIcon(32));
  EXPECT_EQ(&AirSprite(2), &AirSprite(2));
  EXPECT_EQ(&AirSprite(-1), &AirSprite(0));
  EXPECT_EQ(&AirSprite(kAirSpriteCount), &AirSprite(0));
}

TEST(ButtonStripTest, StripsAreOpaqueWithBlackFrameCorners) {
  struct Case {
    const Image& strip;
    int frameWidth;
    int frames;
  };
  // Frame width times frame count gives the strip widths checked above: 16 × 8 = 128 and 42 × 4 =
  // 168.
  const Case cases[] = {{MinButtonStrip(), 16, 8}, {MidButtonStrip(), 42, 4}};
  for (const Case& c : cases) {
    EXPECT_TRUE(IsOpaque(c.strip));
    for (int i = 0; i < c.frames; ++i) {
      const Frame frame{c.strip, i, c.frameWidth};
      const int right = c.frameWidth - 1;
      const int bottom = c.strip.height - 1;
      EXPECT_TRUE(IsBlack(frame.At(0, 0)) && IsBlack(frame.At(right, 0)) && IsBlack(frame.At(0, bottom)) &&
                  IsBlack(frame.At(right, bottom)))
          << c.frameWidth << "-pixel frame " << i;
      // Something is drawn on the black.
      EXPECT_GT(frame.Count([](const auto& p) { return !IsBlack(p); }, 0, 0, right, bottom), 40)
          << c.frameWidth << "-pixel frame " << i;
    }
  }
}

TEST(ButtonStripTest, RaisedFramesAreLitFromTheTopLeftAndPressedOnesAreNot) {
  const Image& strip = MinButtonStrip();
  // Raised frames have even indexes, and the pressed form of each is the frame right after it.
  for (const int raised : {0, 2, 4, 6}) {
    const Frame up{strip, raised, 16};
    const Frame down{strip, raised + 1, 16};
    EXPECT_FALSE(up == down) << "frame " << raised;
    int light = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        // For x = 0 in a later frame the left neighbour would be the last column of the frame
        // before, so pixels in the first column or row pass whatever their neighbours are.
        if (!IsWhite(up.At(x, y))) continue;
        ++light;
        // A light pixel lies on an upper or left edge of the face.
        EXPECT_TRUE(IsBlack(up.At(x - 1, y)) || IsBlack(up.At(x, y - 1)) || x == 0 || y == 0)
            << "frame " << raised << " at " << x << ", " << y;
        EXPECT_FALSE(IsWhite(down.At(x, y))) << "frame " << raised + 1 << " keeps the light edge at " << x << ", " << y;
      }
    }
    // Without a minimum, a raised frame with no white pixel at all would pass the loop untested.
    EXPECT_GE(light, 10) << "frame " << raised;
    EXPECT_EQ(down.Count(IsWhite, 0, 0, 15, 15), 0) << "frame " << raised + 1;
  }
}

TEST(ButtonStripTest, TrianglesPointLeftAndRight) {
  // A triangle's tip is its narrowest drawn column, its base the tallest.
  const Image& strip = MinButtonStrip();
  // Frames 0 and 1 are the raised and pressed triangle pointing left, 2 and 3 the pair pointing
  // right.
  for (const int index : {0, 1, 2, 3}) {
    const Frame frame{strip, index, 16};
    const auto notBlack = [](const auto& p) { return !IsBlack(p); };
    // The start values lie outside the frame in the wrong order. If no column is drawn they stay
    // 16 and -1, and the ASSERT_LT below ends the test before column 16 is counted.
    int first = 16, last = -1;
    for (int x = 0; x < 16; ++x) {
      if (frame.Count(notBlack, x, 0, x, 15) == 0) continue;
      first = std::min(first, x);
      last = x;
    }
    ASSERT_LT(first, last) << "frame " << index;
    const int leftEnd = frame.Count(notBlack, first, 0, first, 15);
    const int rightEnd = frame.Count(notBlack, last, 0, last, 15);
    // A triangle pointing left has its tip in the first drawn column, one pointing right in the
    // last.
    const int tip = index < 2 ? leftEnd : rightEnd;
    const int base = index < 2 ? rightEnd : leftEnd;
    EXPECT_LE(tip, 2) << "frame " << index;
    EXPECT_GE(base, 10) << "frame " << index;
  }
}

TEST(ButtonStripTest, LampIsBrightGreenWhenLitAndDarkGreenWhenNot) {
  const Image& strip = MinButtonStrip();
  for (const int index : {4, 5, 6, 7}) {
    const auto centre = Frame{strip, index, 16}.At(8, 8);
    ASSERT_TRUE(centre.has_value());
    EXPECT_LE(centre->r, 48) << "frame " << index;
    EXPECT_LE(centre->b, 48) << "frame " << index;
    // Frames 4 and 5 are the lit lamp, 6 and 7 the unlit one. The green ranges, from 200 up and 48
    // to 150, do not meet, so the two states cannot be confused.
    if (index < 6) {
      EXPECT_GE(centre->g, 200) << "frame " << index;
    } else {
      EXPECT_GE(centre->g, 48) << "frame " << index;
      EXPECT_LE(centre->g, 150) << "frame " << index;
    }
  }
}

TEST(ButtonStripTest, WordIsBlackOnTheRaisedKeyAndWhiteOnThePressedOne) {
  const Image& strip = MidButtonStrip();
  // The inside of the key, clear of its outline.
  constexpr int kX1 = 5, kY1 = 3, kX2 = 36, kY2 = 14;
  for (const int raised : {0, 2}) {
    const Frame up{strip, raised, 42};
    const Frame down{strip, raised + 1, 42};
    const int blackInk = up.Count(IsBlack, kX1, kY1, kX2, kY2);
    const int whiteInk = down.Count(IsWhite, kX1, kY1, kX2, kY2);
    EXPECT_GE(blackInk, 40) << "frame " << raised;
    EXPECT_EQ(up.Count(IsWhite, kX1, kY1, kX2, kY2), 0) << "frame " << raised;
    EXPECT_EQ(down.Count(IsBlack, kX1, kY1, kX2, kY2), 0) << "frame " << raised + 1;
    // The same word in the other colour.
    EXPECT_EQ(whiteInk, blackInk) << "frame " << raised + 1;
  }
  // The two keys must carry different pictures. The extra parentheses are needed because the
  // preprocessor would take the commas inside the braces as separators of macro arguments.
  EXPECT_FALSE((Frame{strip, 0, 42}) == (Frame{strip, 2, 42}));
}

TEST(WindowIconTest, OpaqueMiniatureInSixteenColours) {
  const Rgb palette[] = {kBlack,         kWhite, kRed,          kYellow,       kCyan,
                         kBrightGreen,   {128, 0, 0},  {0, 128, 0},   {128, 128, 0}, {0, 0, 128},
                         {128, 0, 128},  {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},
                         {255, 0, 255}};
  for (const int size : {32, 16}) {
    const Image& icon = WindowIcon(size);
    // The loops below address pixels by size, so a wrong width ends the test here.
    ASSERT_EQ(icon.width, size);
    EXPECT_TRUE(IsOpaque(icon)) << size;
    int line = 0, grid = 0, cyan = 0;
    for (const auto& pixel : icon.pixels) {
      // Stops before an empty pixel is dereferenced, here and in the frame check further down.
      ASSERT_TRUE(pixel.has_value());
      EXPECT_NE(std::find(std::begin(palette), std::end(palette), *pixel), std::end(palette)) << size;
      line += *pixel == kBrightGreen ? 1 : 0;
      grid += *pixel == Rgb{0, 128, 0} ? 1 : 0;
      cyan += *pixel == kCyan ? 1 : 0;
    }
    EXPECT_GE(line, size / 2) << size;
    EXPECT_GT(grid, line) << size;
    EXPECT_GE(cyan, 5) << size;
    // The rising line: bright green near the bottom left and the top right of the screen.
    const auto bright = [&icon](int x1, int y1, int x2, int y2) {
      for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
          if (icon.At(x, y) == kBrightGreen) return true;
        }
      }
      return false;
    };
    // For size 32, q is 8: the line must show in columns 0 to 15 of rows 16 to 31 and in columns
    // 16 to 31 of rows 0 to 15, but not in the top left square from 0 to 8.
    const int q = size / 4;
    EXPECT_TRUE(bright(0, size - 2 * q, 2 * q - 1, size - 1)) << size;
    EXPECT_TRUE(bright(2 * q, 0, size - 1, 2 * q - 1)) << size;
    EXPECT_FALSE(bright(0, 0, q, q)) << size;
    // A grey frame round a black screen.
    for (int i = 0; i < size; ++i) {
      // One pass walks all four edges, and the corners are simply tested twice. Equal channels of
      // at least 128 allow any grey from the middle one up to white.
      for (const auto& pixel : {icon.At(i, 0), icon.At(i, size - 1), icon.At(0, i), icon.At(size - 1, i)}) {
        EXPECT_TRUE(pixel->r == pixel->g && pixel->g == pixel->b && pixel->r >= 128) << size << " frame at " << i;
      }
    }
    // At least a quarter of the icon is black, 256 of 1024 pixels at size 32. Multiplying by 4
    // avoids a rounding division.
    EXPECT_GE(static_cast<int>(std::count(icon.pixels.begin(), icon.pixels.end(), kBlack)) * 4, size * size) << size;
  }
}

TEST(AirSpriteTest, TransparentCornersAndAVisibleCraftFacingLeft) {
  for (int index = 0; index < kAirSpriteCount; ++index) {
    const Image& sprite = AirSprite(index);
    // A pixel converts to true when it is opaque, so one painted corner is enough to fail.
    EXPECT_FALSE(sprite.At(0, 0) || sprite.At(31, 0) || sprite.At(0, 31) || sprite.At(31, 31)) << index;
    int opaque = 0, black = 0;
    // The bounds start just outside the sprite so that the first opaque pixel replaces them. A
    // sprite without any would keep leftX at the full width and fail below.
    int topY = sprite.height, topX = 0, leftX = sprite.width;
    for (int y = 0; y < sprite.height; ++y) {
      for (int x = 0; x < sprite.width; ++x) {
        const auto pixel = sprite.At(x, y);
        if (!pixel) continue;
        ++opaque;
        black += *pixel == kBlack ? 1 : 0;
        // Rows are scanned from the top and left to right, and the comparison is strict, so topX
        // is the leftmost opaque pixel of the highest row.
        if (y < topY) topY = y, topX = x;
        leftX = std::min(leftX, x);
      }
    }
    EXPECT_GE(opaque, 150) << index;
    // It flies over a black sky: black paint would not show.
    EXPECT_LE(black * 20, opaque) << index;
    // Nose at the left edge, tail fin (the highest point) in the right half.
    EXPECT_LE(leftX, 3) << index;
    EXPECT_GE(topX, 16) << index;
  }
}

TEST(AirSpriteTest, EachCraftHasItsColours) {
  // Counts over full rows from y1 to y2, both included. Transparent pixels are never passed to the
  // test.
  const auto count = [](const Image& sprite, const std::function<bool(Rgb)>& test, int y1, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = 0; x < sprite.width; ++x) {
        const auto pixel = sprite.At(x, y);
        n += pixel && test(*pixel) ? 1 : 0;
      }
    }
    return n;
  };
  const auto red = [](Rgb p) { return p.r >= 200 && p.g <= 64 && p.b <= 64; };
  const auto white = [](Rgb p) { return p == kWhite; };
  const auto blue = [](Rgb p) { return p.b >= 200 && p.r <= 64 && p.g <= 64; };
  EXPECT_GE(count(AirSprite(0), red, 0, 31), 100);
  EXPECT_GE(count(AirSprite(0), white, 0, 31), 20);
  // The airliner's windows: at least eight blue pixels in one row, apart from each other.
  int bestRow = 0;
  // Each row is counted alone and the best kept, so eight blue pixels scattered over several rows
  // do not pass.
  for (int y = 0; y < 32; ++y) bestRow = std::max(bestRow, count(AirSprite(1), blue, y, y));
  EXPECT_GE(bestRow, 8);
  for (int y = 0; y < 32; ++y) {
    // The bound on x + 1 keeps the right neighbour within the sprite. With no two blue pixels side
    // by side, the eight found above must be eight separate windows.
    for (int x = 0; x + 1 < 32; ++x) {
      const auto a = AirSprite(1).At(x, y);
      const auto b = AirSprite(1).At(x + 1, y);
      EXPECT_FALSE(a && b && blue(*a) && blue(*b)) << "windows run together at " << x << ", " << y;
    }
  }
  EXPECT_EQ(count(AirSprite(1), red, 0, 31), 0);
  // The shuttle is a white orbiter.
  EXPECT_GE(count(AirSprite(2), white, 0, 31), 150);
}

}  // namespace
}  // namespace kovarine
