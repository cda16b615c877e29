/*
 * Draws on surfaces that have no window and reads the pixels back. Where the result is fixed to
 * the pixel, the tests compare the whole list from PixelsOf or an exact count; where the pen, the
 * circle or the font leaves some freedom, they check bounds and a few telling points. The tests
 * share no surface, so they can run in any order.
 */
#include "platform/win32/gdi_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/pen_grid.h"
#include "tests/support/recording_surface.h"

namespace kovarine::platform {
namespace {

// The three channels differ, so a mix-up of red and blue, which a GDI bitmap stores in the
// opposite order, would show.
constexpr Rgb kInk{200, 100, 50};

// The pixels of the surface in the colour, as "x,y" texts in row order.
std::vector<std::string> PixelsOf(const Surface& surface, Rgb color) {
  // Rows come first, so expected lists must be written top to bottom and left to right, whichever
  // way a shape was drawn.
  std::vector<std::string> pixels;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.GetPixel(x, y) == color) pixels.push_back(std::to_string(x) + "," + std::to_string(y));
    }
  }
  return pixels;
}

int CountOf(const Surface& surface, Rgb color) { return static_cast<int>(PixelsOf(surface, color).size()); }

bool Has(const Surface& surface, int x, int y, Rgb color) { return surface.GetPixel(x, y) == color; }

TEST(GdiSurface, StartsBlackAndKeepsPixelsInsideOnly) {
  GdiSurface surface(7, 5);
  EXPECT_EQ(surface.Width(), 7);
  EXPECT_EQ(surface.Height(), 5);
  EXPECT_EQ(CountOf(surface, kBlack), 35);
  surface.SetPixel(6, 4, kInk);
  // One past the right edge and one before the left. In a buffer addressed by y * 7 + x these
  // would land on 0,1 and 6,1, so the single pixel found below proves that nothing wraps into
  // another row.
  surface.SetPixel(7, 0, kInk);
  surface.SetPixel(-1, 2, kInk);
  EXPECT_EQ(PixelsOf(surface, kInk), std::vector<std::string>{"6,4"});
  EXPECT_EQ(surface.GetPixel(7, 4), kBlack);
  EXPECT_EQ(surface.GetPixel(0, -1), kBlack);
  surface.Clear(kInk);
  EXPECT_EQ(CountOf(surface, kInk), 35);
}

TEST(GdiSurface, AnEmptySurfaceDrawsNothingAndStillMeasures) {
  GdiSurface surface(0, 0);
  // With no pixels to hold, drawing must do nothing and reading gives black, while measuring
  // depends on the font alone.
  surface.Clear(kInk);
  surface.DrawLine(0, 0, 3, 3, Pen{kInk});
  surface.DrawBox(0, 0, 3, 3, kInk, true);
  surface.DrawText(0, 0, "Kovarine", kInk, Font{});
  EXPECT_EQ(surface.GetPixel(0, 0), kBlack);
  EXPECT_GT(surface.MeasureText("Kovarine", Font{}).width, 0);
}

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  std::vector<std::string> pixels;
};

// GDI's own LineTo leaves out the last pixel, so the end point needs separate care; without it the
// "a point" case would draw nothing.
TEST(GdiSurface, OnePixelLinesIncludeBothEndPoints) {
  const std::vector<LineCase> cases = {
      {"rightwards", 1, 1, 4, 1, {"1,1", "2,1", "3,1", "4,1"}},
      {"leftwards", 4, 2, 1, 2, {"1,2", "2,2", "3,2", "4,2"}},
      {"downwards", 2, 0, 2, 3, {"2,0", "2,1", "2,2", "2,3"}},
      {"diagonal", 0, 0, 3, 3, {"0,0", "1,1", "2,2", "3,3"}},
      {"a point", 3, 3, 3, 3, {"3,3"}},
  };
  for (const LineCase& c : cases) {
    GdiSurface surface(6, 5);
    surface.DrawLine(c.x1, c.y1, c.x2, c.y2, Pen{kInk, LineStyle::Solid, 1});
    EXPECT_EQ(PixelsOf(surface, kInk), c.pixels) << c.name;
  }
}

TEST(GdiSurface, DottedLinesLeaveGapsAndWideLinesCoverTheirEnds) {
  GdiSurface dotted(30, 3);
  dotted.Clear(kWhite);
  dotted.DrawLine(0, 1, 29, 1, Pen{kInk, LineStyle::Dotted, 1});
  EXPECT_TRUE(Has(dotted, 0, 1, kInk));
  EXPECT_TRUE(Has(dotted, 29, 1, kInk));
  const int inked = CountOf(dotted, kInk);
  // The row has 30 positions. The loose bounds accept different dot patterns but neither a nearly
  // empty line nor a nearly solid one.
  EXPECT_GT(inked, 5);
  EXPECT_LT(inked, 25);
  // The gaps show what was there before.
  EXPECT_EQ(CountOf(dotted, kWhite), 90 - inked);

  GdiSurface wide(20, 10);
  wide.DrawLine(3, 5, 15, 5, Pen{kInk, LineStyle::Solid, 2});
  EXPECT_TRUE(Has(wide, 3, 5, kInk));
  EXPECT_TRUE(Has(wide, 15, 5, kInk));
  // Two rows of at least 12 pixels; the points 3 to 15 themselves span 13 columns.
  EXPECT_GE(CountOf(wide, kInk), 2 * 12);
  // A wide pen draws solid, whatever its style.
  GdiSurface wideDotted(20, 10);
  wideDotted.DrawLine(3, 5, 15, 5, Pen{kInk, LineStyle::Dotted, 2});
  EXPECT_EQ(PixelsOf(wideDotted, kInk), PixelsOf(wide, kInk));
}

TEST(GdiSurface, CirclesStandAroundTheWidePixelsOfTheirCentre) {
  // The check takes a factory because it chooses the sizes and scales of its surfaces itself.
  test::ExpectCirclesOnTheBoxGrid(
      [](int width, int height, double scale) { return std::make_unique<GdiSurface>(width, height, scale); });
}

TEST(GdiSurface, WidePensCoverTheirPointsRightwardsAndDownwardsAsBoxesDo) {
  test::ExpectWidePensOnTheBoxGrid(
      [](int width, int height, double scale) { return std::make_unique<GdiSurface>(width, height, scale); });
}

TEST(GdiSurface, BoxesIncludeBothCornersWhicheverWayTheyAreGiven) {
  for (const bool reversed : {false, true}) {
    GdiSurface filled(10, 10);
    GdiSurface outline(10, 10);
    if (reversed) {
      filled.DrawBox(5, 7, 2, 3, kInk, true);
      outline.DrawBox(5, 7, 2, 3, kInk, false);
    } else {
      filled.DrawBox(2, 3, 5, 7, kInk, true);
      outline.DrawBox(2, 3, 5, 7, kInk, false);
    }
    // Columns 2 to 5 and rows 3 to 7, both ends included. GDI's Rectangle leaves out the right and
    // bottom edge, which would give 3 * 4 here.
    EXPECT_EQ(CountOf(filled, kInk), 4 * 5) << reversed;
    EXPECT_TRUE(Has(filled, 2, 3, kInk));
    EXPECT_TRUE(Has(filled, 5, 7, kInk));
    EXPECT_FALSE(Has(filled, 6, 7, kInk));
    EXPECT_FALSE(Has(filled, 5, 8, kInk));
    // The outline: 4 × 5 less the 2 × 3 inside.
    EXPECT_EQ(CountOf(outline, kInk), 20 - 6) << reversed;
    EXPECT_TRUE(Has(outline, 5, 7, kInk));
    EXPECT_FALSE(Has(outline, 3, 4, kInk));
  }
}

TEST(GdiSurface, CirclesReachTheirRadiusAndFillOnlyWhenAsked) {
  GdiSurface open(21, 21);
  open.DrawCircle(10, 10, 4, kInk, std::nullopt);
  // The four points lie exactly 4 from the centre; 15,10 and 5,10 below are one pixel further out
  // and must stay clear.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{6, 10}, {14, 10}, {10, 6}, {10, 14}}) {
    EXPECT_TRUE(Has(open, x, y, kInk)) << x << "," << y;
  }
  EXPECT_FALSE(Has(open, 15, 10, kInk));
  EXPECT_FALSE(Has(open, 5, 10, kInk));
  EXPECT_EQ(open.GetPixel(10, 10), kBlack);

  GdiSurface filled(21, 21);
  filled.DrawCircle(10, 10, 4, kInk, kCyan);
  EXPECT_TRUE(Has(filled, 14, 10, kInk));
  EXPECT_TRUE(Has(filled, 10, 10, kCyan));
  EXPECT_TRUE(Has(filled, 12, 11, kCyan));

  GdiSurface dot(5, 5);
  // A radius of 0 leaves one pixel, which takes the outline's colour and not the fill's.
  dot.DrawCircle(2, 2, 0, kInk, kCyan);
  EXPECT_EQ(PixelsOf(dot, kInk), std::vector<std::string>{"2,2"});
}

TEST(GdiSurface, TextIsTheUiFontAtNinetySixDotsPerInch) {
  // Points become pixels at 96 / 72, so 9 gives 12 and 12 gives 16. The minus sign tells GDI to
  // match the character height without its internal leading, which is why the measured height
  // below may exceed 12.
  EXPECT_EQ(FontHeight(9.0), -12);
  EXPECT_EQ(FontHeight(12.0), -16);
  GdiSurface surface(120, 40);
  const TextSize size = surface.MeasureText("Kovarine", Font{9.0, false});
  EXPECT_GE(size.height, 12);
  EXPECT_LE(size.height, 16);
  EXPECT_GT(size.width, 8 * 3);
  EXPECT_LT(size.width, 8 * 10);
  EXPECT_GT(surface.MeasureText("Kovarine 1.4", Font{9.0, false}).width, size.width);
  EXPECT_GT(surface.MeasureText("Kovarine", Font{12.0, false}).height, size.height);
  // At least as wide, not wider: a bold face may keep the same advance widths.
  EXPECT_GE(surface.MeasureText("Kovarine", Font{9.0, true}).width, size.width);
  EXPECT_EQ(surface.MeasureText("", Font{}).width, 0);
  // Japanese characters have a face: full-width characters are about as wide as the font is high.
  const TextSize japanese = surface.MeasureText("年間", Font{9.0, false});
  EXPECT_GE(japanese.width, 2 * 10);
  EXPECT_LE(japanese.width, 2 * 14);
}

// The face behind "MS UI Gothic" (scripts/wine-run pins it) is proportional, so the hour labels
// fit their margin of 3.5 "W" widths and the panel's longest lines its 112-pixel text strip.
TEST(GdiSurface, TheUiFontIsProportionalAndFitsTheTextStrip) {
  // The surface can be smaller than the texts, since measuring does not depend on its size.
  GdiSurface surface(10, 10);
  const Font font{9.0, false};
  const int w = surface.MeasureText("W", font).width;
  EXPECT_GT(w, surface.MeasureText("1", font).width);
  EXPECT_GE(3.5 * w, surface.MeasureText("114 ", font).width);
  for (const char* line : {" 制度：10時間コース", " 制度：150時間コース", " 合計：153時間 46分", " 合計：308時間 20分",
                           " 合計：1211時間 48分"}) {
    EXPECT_LE(surface.MeasureText(line, font).width, 112) << line;
  }
}

TEST(GdiSurface, TextDrawsInItsColourWithinItsMeasuredBoxOnly) {
  for (const std::string text : {"Kovarine", "月間積み上げｸﾞﾗﾌ"}) {
    GdiSurface surface(200, 40);
    const Font font{9.0, false};
    const TextSize size = surface.MeasureText(text, font);
    surface.DrawText(10, 5, text, kInk, font);
    // Counts the pixels drawn, because a surface left entirely black would pass every check inside
    // the loop.
    int inside = 0;
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) {
        const Rgb pixel = surface.GetPixel(x, y);
        if (pixel == kBlack) continue;
        // Not antialiased: every pixel drawn is the text's colour.
        EXPECT_EQ(pixel, kInk) << text << " at " << x << "," << y;
        const bool within = x >= 10 && x < 10 + size.width && y >= 5 && y < 5 + size.height;
        EXPECT_TRUE(within) << text << " at " << x << "," << y;
        if (within) ++inside;
      }
    }
    EXPECT_GT(inside, 20) << text;
  }
}

TEST(GdiSurface, CopiesReadBlackOutsideTheSourceAndMayOverlapThemselves) {
  GdiSurface source(4, 4);
  source.Clear(kInk);
  GdiSurface target(6, 6);
  target.Clear(kWhite);
  // A 4 × 4 rectangle of which the top-left 2 × 2 lies on the source.
  target.CopyFrom(source, 2, 2, 4, 4, 1, 1);
  EXPECT_EQ(PixelsOf(target, kInk), (std::vector<std::string>{"1,1", "2,1", "1,2", "2,2"}));
  // The rectangle covers 2 to 5 both ways, but the source ends at 3. The other 12 pixels are
  // written black over the white, not skipped, and the 20 outside the rectangle stay white.
  EXPECT_EQ(CountOf(target, kBlack), 16 - 4);
  EXPECT_EQ(CountOf(target, kWhite), 36 - 16);

  GdiSurface strip(6, 1);
  for (int x = 0; x < 6; ++x) strip.SetPixel(x, 0, Rgb{static_cast<std::uint8_t>(10 * x), 0, 0});
  // Pixels 0 to 3 move to 2 to 5 of the same row. A plain copy from left to right would overwrite
  // pixel 2 before reading it, and pixel 4 would get 0 instead of 20.
  strip.CopyFrom(strip, 0, 0, 4, 1, 2, 0);
  for (int x = 2; x < 6; ++x) EXPECT_EQ(strip.GetPixel(x, 0).r, 10 * (x - 2)) << x;

  // From a surface of another kind, pixel by pixel.
  test::RecordingSurface recorded(3, 3);
  recorded.SetPixel(1, 1, kInk);
  GdiSurface copy(3, 3);
  copy.CopyFrom(recorded, 0, 0, 3, 3, 0, 0);
  EXPECT_EQ(PixelsOf(copy, kInk), std::vector<std::string>{"1,1"});
}

TEST(GdiSurface, ImagesLeaveTheirTransparentPixelsAlone) {
  // The pixels are listed row by row, so ink is top left and cyan bottom right. Drawn at 1,1 they
  // change two of the 16 pixels, and the two empty ones leave the white as it was.
  const Image image{2, 2, {kInk, std::nullopt, std::nullopt, kCyan}};
  GdiSurface surface(4, 4);
  surface.Clear(kWhite);
  surface.DrawImage(image, 1, 1);
  EXPECT_EQ(PixelsOf(surface, kInk), std::vector<std::string>{"1,1"});
  EXPECT_EQ(PixelsOf(surface, kCyan), std::vector<std::string>{"2,2"});
  EXPECT_EQ(CountOf(surface, kWhite), 14);
}

}  // namespace
}  // namespace kovarine::platform
