/*
 * Draws on QImageSurface and reads the pixels back, pinning down which pixels each drawing call
 * covers. Many tests collect the pixels that differ from the background and compare that set, or
 * its extent, with the expected geometry; others probe single pixels on both sides of an edge.
 * Text is checked by measured size and by position, since glyph shapes depend on the fonts
 * installed. The last tests cover a picture that is moved and resized, and the order in which
 * drawing, reading, copying and clearing take effect.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/qimage_picture.h"
#include "platform/qt/qimage_surface.h"
#include "tests/support/pen_grid.h"
#include "tests/support/recording_surface.h"

namespace kovarine::platform {
namespace {

using Point = std::pair<int, int>;

// The pixels that differ from the background.
std::set<Point> Lit(const Surface& surface, Rgb background = kBlack) {
  // An ordered set, so two drawings compare equal whatever order their pixels were visited in.
  std::set<Point> lit;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      // A pixel drawn in the background colour does not count, so after Clear the new colour must
      // be passed in.
      if (surface.GetPixel(x, y) != background) lit.insert({x, y});
    }
  }
  return lit;
}

TEST(QImageSurface, ClearsReadsAndWritesPixelsWithinItsBounds) {
  QImageSurface surface(7, 5);
  EXPECT_EQ(surface.Width(), 7);
  EXPECT_EQ(surface.Height(), 5);
  EXPECT_TRUE(Lit(surface).empty()) << "a new surface is black";
  EXPECT_EQ(surface.image().format(), QImage::Format_RGB32);
  // The fixed 96 dpi tie point sizes to pixels, so that text does not change with the screen in
  // use.
  EXPECT_EQ(surface.image().logicalDpiX(), 96);
  EXPECT_EQ(surface.image().logicalDpiY(), 96);

  const Rgb grey{10, 20, 30};
  surface.Clear(grey);
  EXPECT_TRUE(Lit(surface, grey).empty());

  surface.SetPixel(6, 4, kRed);
  surface.SetPixel(-1, 0, kRed);  // outside: ignored
  surface.SetPixel(7, 4, kRed);
  // A single lit pixel shows that the two writes outside changed nothing inside.
  EXPECT_EQ(Lit(surface, grey), (std::set<Point>{{6, 4}}));
  EXPECT_EQ(surface.GetPixel(6, 4), kRed);
  EXPECT_EQ(surface.GetPixel(7, 0), kBlack) << "outside reads black";
  EXPECT_EQ(surface.GetPixel(0, -1), kBlack);
}

struct LineCase {
  int x1, y1, x2, y2;
};

class SolidLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(SolidLines, CoverBothEndsWithOnePixelPerStep) {
  const LineCase c = GetParam();
  QImageSurface surface(20, 20);
  surface.DrawLine(c.x1, c.y1, c.x2, c.y2, Pen{kWhite});
  const auto lit = Lit(surface);
  EXPECT_TRUE(lit.count({c.x1, c.y1})) << "first end";
  EXPECT_TRUE(lit.count({c.x2, c.y2})) << "last end";
  // A line advances one pixel per step along its longer axis: (12,2) to (3,7) spans 9 by 5, so it
  // has 9 steps and 10 pixels. A line from a point to itself has no steps and one pixel.
  const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
  EXPECT_EQ(lit.size(), static_cast<std::size_t>(steps + 1));
  // No pixel may lie outside the rectangle that the two ends span.
  for (const auto& [x, y] : lit) {
    EXPECT_GE(x, std::min(c.x1, c.x2));
    EXPECT_LE(x, std::max(c.x1, c.x2));
    EXPECT_GE(y, std::min(c.y1, c.y2));
    EXPECT_LE(y, std::max(c.y1, c.y2));
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, SolidLines,
                         ::testing::Values(LineCase{2, 3, 15, 3}, LineCase{15, 3, 2, 3}, LineCase{4, 1, 4, 18},
                                           LineCase{1, 1, 10, 10}, LineCase{12, 2, 3, 7}, LineCase{5, 5, 5, 5}),
                         [](const ::testing::TestParamInfo<LineCase>& param) {
                           const LineCase& c = param.param;
                           // GoogleTest allows letters, digits and underscores in these names, so
                           // a row with a negative coordinate would need its minus sign replaced.
                           return "from" + std::to_string(c.x1) + "_" + std::to_string(c.y1) + "to" +
                                  std::to_string(c.x2) + "_" + std::to_string(c.y2);
                         });

TEST(QImageSurface, DottedLinesHaveGapsAndWidePensAreSolid) {
  QImageSurface surface(40, 6);
  surface.DrawLine(0, 1, 29, 1, Pen{kWhite, LineStyle::Dotted, 1});
  int on = 0;
  for (int x = 0; x < 30; ++x) on += surface.GetPixel(x, 1) == kWhite ? 1 : 0;
  EXPECT_EQ(surface.GetPixel(0, 1), kWhite) << "the pattern starts with a dot";
  // Dots at x = 0, 3, 6 and so on up to 27 make 10 of the 30 pixels.
  EXPECT_EQ(on, 10) << "one pixel on, two off";
  for (int x = 1; x < 30; ++x) {
    if (surface.GetPixel(x, 1) == kWhite) {
      EXPECT_NE(surface.GetPixel(x - 1, 1), kWhite) << "a gap before " << x;
    }
  }

  // A two-pixel dotted pen draws solid, as on Windows, two pixels thick.
  surface.DrawLine(0, 4, 29, 4, Pen{kWhite, LineStyle::Dotted, 2});
  for (int x = 0; x < 30; ++x) EXPECT_EQ(surface.GetPixel(x, 4), kWhite) << x;
  int thick = 0;
  // Starts below row 1, whose dotted line has a dot at x = 15 as well and would be counted as
  // thickness.
  for (int y = 2; y < 6; ++y) thick += surface.GetPixel(15, y) == kWhite ? 1 : 0;
  EXPECT_EQ(thick, 2);
}

TEST(QImageSurface, CirclesStandAroundTheWidePixelsOfTheirCentre) {
  // The helper receives a factory because it makes its own surfaces, at the sizes and scales it
  // asks for.
  test::ExpectCirclesOnTheBoxGrid(
      [](int width, int height, double scale) { return std::make_unique<QImageSurface>(width, height, scale); });
}

TEST(QImageSurface, WidePensCoverTheirPointsRightwardsAndDownwardsAsBoxesDo) {
  test::ExpectWidePensOnTheBoxGrid(
      [](int width, int height, double scale) { return std::make_unique<QImageSurface>(width, height, scale); });
}

TEST(QImageSurface, BoxesCoverBothCornersFilledOrAsAnOutline) {
  for (const bool filled : {true, false}) {
    SCOPED_TRACE(filled ? "filled" : "outline");
    QImageSurface surface(12, 12);
    // These corners cover x from 2 to 9 and y from 3 to 8, both ends included: 48 pixels filled,
    // 24 as an outline.
    surface.DrawBox(9, 8, 2, 3, kMediumGreen, filled);  // corners in any order
    std::set<Point> expected;
    for (int y = 3; y <= 8; ++y) {
      for (int x = 2; x <= 9; ++x) {
        if (filled || x == 2 || x == 9 || y == 3 || y == 8) expected.insert({x, y});
      }
    }
    EXPECT_EQ(Lit(surface), expected);
    EXPECT_EQ(surface.GetPixel(2, 3), kMediumGreen);
  }
  QImageSurface dot(4, 4);
  // Equal corners still give one pixel, not an empty box.
  dot.DrawBox(1, 1, 1, 1, kRed, true);
  EXPECT_EQ(Lit(dot), (std::set<Point>{{1, 1}}));
}

TEST(QImageSurface, CirclesSpanTheirRadiusWithOutlineAndFill) {
  for (const int radius : {1, 2, 4}) {
    SCOPED_TRACE(radius);
    QImageSurface surface(20, 20);
    surface.DrawCircle(10, 10, radius, kDarkGreen, kMediumGreen);
    const auto lit = Lit(surface);
    // Starting values beyond the surface let the first lit pixel replace them; if nothing were
    // drawn, they would stay and fail the checks below.
    int left = 99, right = -1, top = 99, bottom = -1;
    for (const auto& [x, y] : lit) {
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
    // The span is twice the radius plus the centre pixel: radius 4 reaches from 6 to 14, nine
    // pixels.
    EXPECT_EQ(left, 10 - radius);
    EXPECT_EQ(right, 10 + radius);
    EXPECT_EQ(top, 10 - radius);
    EXPECT_EQ(bottom, 10 + radius);
    EXPECT_EQ(surface.GetPixel(10 - radius, 10), kDarkGreen) << "outline";
    EXPECT_EQ(surface.GetPixel(10, 10 + radius), kDarkGreen);
    // At radius 1 the circle is three pixels across, and the colour of its centre is left open.
    if (radius > 1) {
      EXPECT_EQ(surface.GetPixel(10, 10), kMediumGreen) << "fill";
    }
  }
  QImageSurface hollow(20, 20);
  // A red ground tells an untouched inside from one filled with black.
  hollow.Clear(kRed);
  hollow.DrawCircle(10, 10, 4, kBrightGreen, std::nullopt);
  EXPECT_EQ(hollow.GetPixel(10, 10), kRed) << "no fill leaves the inside";
  EXPECT_EQ(hollow.GetPixel(14, 10), kBrightGreen);
}

TEST(QImageSurface, FontsMapPointsAt96DotsPerInch) {
  // 9 points are 12 pixels and 11 points 15, as Windows rounds them at 96 dpi.
  EXPECT_EQ(QFontInfo(UiFont(Font{9.0, false})).pixelSize(), 12);
  // 11 × 96 / 72 is 14.67, rounded to 15, while 9 × 96 / 72 is exactly 12.
  EXPECT_EQ(QFontInfo(UiFont(Font{11.0, true})).pixelSize(), 15);
  EXPECT_EQ(QFontInfo(UiFont(Font{11.0, true})).bold(), true);

  QImageSurface surface(10, 10);
  const TextSize nine = surface.MeasureText("W", Font{9.0, false});
  EXPECT_GE(nine.height, 12);
  EXPECT_LE(nine.height, 15) << "about the 12-pixel line of the Windows font";
  EXPECT_GT(nine.width, 0);
  const TextSize eleven = surface.MeasureText("W", Font{11.0, false});
  EXPECT_GT(eleven.height, nine.height);
  // The one pixel of slack allows for rounding in the measured widths.
  EXPECT_GE(surface.MeasureText("WW", Font{9.0, false}).width, 2 * nine.width - 1);
  EXPECT_EQ(surface.MeasureText("", Font{9.0, false}).width, 0);

  // An empty surface measures as any other.
  QImageSurface empty(0, 0);
  EXPECT_EQ(empty.Width(), 0);
  EXPECT_EQ(empty.MeasureText("W", Font{9.0, false}).height, nine.height);
  EXPECT_EQ(empty.MeasureText("W", Font{9.0, false}).width, nine.width);
  // Drawing on a surface without pixels must do nothing, and reading from it gives black like any
  // place outside.
  empty.DrawText(0, 0, "W", kWhite, Font{9.0, false});
  empty.DrawLine(0, 0, 5, 5, Pen{kWhite});
  EXPECT_EQ(empty.GetPixel(0, 0), kBlack);
}

TEST(QImageSurface, TextLiesBelowAndRightOfItsTopLeftCornerInOneColour) {
  const Font font{9.0, false};
  for (const std::string_view text : {std::string_view("W 10"), std::string_view("表示情報はありません")}) {
    SCOPED_TRACE(std::string(text));
    QImageSurface surface(200, 40);
    surface.DrawText(20, 10, text, kCyan, font);
    const TextSize size = surface.MeasureText(text, font);
    const auto lit = Lit(surface);
    // Without this the loop below would pass on an empty drawing.
    ASSERT_GT(lit.size(), 20u) << "the glyphs are drawn";
    for (const auto& [x, y] : lit) {
      EXPECT_GE(x, 20);
      // One column beyond the measured width is tolerated; to the left, above and below there is
      // no such allowance.
      EXPECT_LT(x, 20 + size.width + 1);
      EXPECT_GE(y, 10);
      EXPECT_LT(y, 10 + size.height);
      // Antialiasing would leave mixtures of cyan and black, which are lit but not exactly cyan.
      EXPECT_EQ(surface.GetPixel(x, y), kCyan) << "no antialiased shades at " << x << "," << y;
    }
  }
}

// Every character of the Japanese texts exists in a face: a missing glyph would draw the same
// box for every character.
TEST(QImageSurface, JapaneseCharactersDrawTheirOwnGlyphs) {
  const Font font{11.0, true};
  std::vector<std::set<Point>> glyphs;
  for (const std::string_view text : {"表", "示", "情", "時", "ｸ", "ﾞ"}) {
    // Each character gets a fresh surface and the same origin, so the pixel sets differ by shape
    // and not by position.
    QImageSurface surface(30, 30);
    surface.DrawText(0, 0, text, kRed, font);
    glyphs.push_back(Lit(surface, kBlack));
    EXPECT_FALSE(glyphs.back().empty()) << text;
  }
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    for (std::size_t j = i + 1; j < glyphs.size(); ++j) EXPECT_NE(glyphs[i], glyphs[j]) << i << " and " << j;
  }
}

TEST(QImageSurface, CopiesRectanglesFromAnySurface) {
  QImageSurface source(6, 4);
  source.Clear(kCyan);
  source.SetPixel(1, 1, kRed);
  source.SetPixel(5, 3, kYellow);

  QImageSurface target(10, 10);
  target.Clear(kWhite);
  // The rectangle reaches past the source's right and bottom edges: those pixels read black.
  target.CopyFrom(source, 1, 1, 6, 4, 3, 2);
  // The arguments are source corner, size, then target corner, so a source pixel moves by (2, 1):
  // (1,1) lands on (3,2) and (5,3) on (7,4). The rectangle covers x from 3 to 8 and y from 2 to 5.
  // The source ends at column 5 and row 3, so target column 8 and row 5 turn black instead of
  // keeping the white.
  EXPECT_EQ(target.GetPixel(3, 2), kRed);
  EXPECT_EQ(target.GetPixel(7, 4), kYellow);
  EXPECT_EQ(target.GetPixel(4, 3), kCyan);
  EXPECT_EQ(target.GetPixel(8, 2), kBlack) << "beyond the source";
  EXPECT_EQ(target.GetPixel(3, 5), kBlack);
  EXPECT_EQ(target.GetPixel(2, 2), kWhite) << "outside the rectangle";
  EXPECT_EQ(target.GetPixel(9, 2), kWhite);

  // Within one surface, the copy reads the pixels from before it.
  QImageSurface strip(6, 1);
  for (int x = 0; x < 3; ++x) strip.SetPixel(x, 0, Rgb{static_cast<std::uint8_t>(x + 1), 0, 0});
  strip.CopyFrom(strip, 0, 0, 3, 1, 1, 0);
  // The strip 1, 2, 3 copied one to the right must read 1, 1, 2, 3. Copying from left to right in
  // place would pick up pixels already overwritten and give 1, 1, 1, 1.
  for (int x = 1; x < 4; ++x) EXPECT_EQ(strip.GetPixel(x, 0), (Rgb{static_cast<std::uint8_t>(x), 0, 0})) << x;

  // From a surface of another kind, pixel by pixel.
  test::RecordingSurface other(3, 3);
  other.Clear(kDarkGreen);
  other.SetPixel(2, 2, kRed);
  QImageSurface fromOther(4, 4);
  // The source corner (1,1) lands on (0,0), so the red pixel at (2,2) arrives at (1,1); (2,2) of
  // the target lies outside the copied square.
  fromOther.CopyFrom(other, 1, 1, 2, 2, 0, 0);
  EXPECT_EQ(fromOther.GetPixel(0, 0), kDarkGreen);
  EXPECT_EQ(fromOther.GetPixel(1, 1), kRed);
  EXPECT_EQ(fromOther.GetPixel(2, 2), kBlack);
}

TEST(QImageSurface, ImagesKeepTheSurfaceUnderTransparentPixels) {
  Image image;
  image.width = 2;
  image.height = 2;
  // Pixels run row by row from the top left, and an empty entry is transparent: red at the top
  // left, yellow at the bottom right.
  image.pixels = {kRed, std::nullopt, std::nullopt, kYellow};
  QImageSurface surface(4, 4);
  surface.Clear(kCyan);
  surface.DrawImage(image, 1, 1);
  // The top left pixel alone fits here; the other three fall outside and must be dropped.
  surface.DrawImage(image, 3, 3);  // cut off at the edge
  EXPECT_EQ(surface.GetPixel(1, 1), kRed);
  EXPECT_EQ(surface.GetPixel(2, 1), kCyan);
  EXPECT_EQ(surface.GetPixel(1, 2), kCyan);
  EXPECT_EQ(surface.GetPixel(2, 2), kYellow);
  EXPECT_EQ(surface.GetPixel(3, 3), kRed);
}

TEST(QImagePicture, KeepsPlaceVisibilityAndDrawingWhenMoved) {
  QImagePicture picture(112, 0, 4, 3);
  EXPECT_EQ(picture.Left(), 112);
  EXPECT_EQ(picture.Top(), 0);
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_TRUE(picture.IsVisible());
  picture.SetVisible(false);
  EXPECT_FALSE(picture.IsVisible());
  picture.surface().SetPixel(1, 1, kRed);
  picture.surface().SetPixel(3, 2, kRed);
  picture.Repaint();

  // The move also changes the size from 4 by 3 to 3 by 5. The red pixel at (3,2) falls away with
  // the fourth column, and the rows gained at the bottom are black.
  picture.Move(8, 9, 3, 5);
  EXPECT_EQ(picture.Left(), 8);
  EXPECT_EQ(picture.Top(), 9);
  EXPECT_EQ(picture.surface().Width(), 3);
  EXPECT_EQ(picture.surface().Height(), 5);
  EXPECT_EQ(picture.surface().GetPixel(1, 1), kRed) << "the drawing stays where it fits";
  EXPECT_EQ(picture.surface().GetPixel(1, 4), kBlack);
  // Moving a hidden picture must not show it again.
  EXPECT_FALSE(picture.IsVisible());
}

// The drawing calls of a batch share a painter: reads, copies and clears in between see every
// call before them and none after.
TEST(QImageSurface, ReadsBetweenDrawingCallsSeeExactlyTheCallsBefore) {
  QImageSurface surface(20, 10);
  surface.DrawLine(0, 0, 19, 0, Pen{kCyan});
  EXPECT_EQ(surface.GetPixel(5, 0), kCyan);
  // Both copies are taken while the surface has been drawn on but not yet changed further. QImage
  // shares its pixels between copies, so the later drawing must separate from them first.
  const QImageSurface copied = surface;
  const QImage image = surface.image();
  surface.DrawBox(0, 2, 19, 3, kRed, true);
  // The letter stays at the left, clear of the probes at x = 17.
  surface.DrawText(0, 0, "W", kWhite, Font{9.0, false});
  EXPECT_EQ(copied.GetPixel(17, 2), kBlack) << "a copy keeps the pixels of its time";
  EXPECT_EQ(image.pixel(17, 2), qRgb(0, 0, 0)) << "so does an image taken from it";
  EXPECT_EQ(surface.GetPixel(17, 2), kRed);
  QImageSurface assigned(1, 1);
  // The target has drawing of its own before it is assigned to, which must give way to the
  // assigned pixels and size; at its old size of one pixel, (17,3) would read black.
  assigned.DrawLine(0, 0, 0, 0, Pen{kRed});
  assigned = surface;
  EXPECT_EQ(assigned.GetPixel(17, 3), kRed);
  surface.Clear(kBlack);
  surface.DrawLine(0, 9, 19, 9, Pen{kCyan});
  EXPECT_EQ(surface.GetPixel(17, 2), kBlack) << "the clear came after the box";
  // Taking the image must include the line just drawn, as GetPixel does.
  EXPECT_EQ(surface.image().pixel(5, 9), qRgb(0, 255, 255));
  // The assigned surface is independent: the line drawn on the original after the assignment does
  // not appear in it.
  EXPECT_EQ(assigned.GetPixel(5, 9), kBlack);
}

}  // namespace
}  // namespace kovarine::platform
