/*
 * Checks pictures written as rows of characters. ImageFromArt looks each character up in a palette
 * and makes an image, StampArt paints one colour into an existing image through a character mask,
 * and JoinFrames puts images side by side in a new one. Tables that do not fit together are
 * refused with std::logic_error.
 */
#include "resources/pixel_art.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace kovarine {
namespace {

constexpr Rgb kGrey{128, 128, 128};
// The dot stands for a transparent pixel. A character missing here, such as the x used below,
// makes ImageFromArt throw.
constexpr ArtColor kPalette[] = {{'.', std::nullopt}, {'K', kBlack}, {'G', kGrey}};

TEST(PixelArtTest, EachCharacterBecomesItsPaletteColour) {
  constexpr std::string_view rows[] = {"K.G", "GGK"};
  const Image image = ImageFromArt(rows, kPalette);
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  EXPECT_EQ(image.At(0, 0), kBlack);
  EXPECT_EQ(image.At(1, 0), std::nullopt);
  EXPECT_EQ(image.At(2, 0), kGrey);
  EXPECT_EQ(image.At(0, 1), kGrey);
  EXPECT_EQ(image.At(2, 1), kBlack);
}

TEST(PixelArtTest, FaultyTablesAreRefused) {
  constexpr std::string_view ragged[] = {"KKK", "KK"};
  constexpr std::string_view unknown[] = {"KxK"};
  EXPECT_THROW(ImageFromArt(ragged, kPalette), std::logic_error);
  EXPECT_THROW(ImageFromArt(unknown, kPalette), std::logic_error);
}

TEST(PixelArtTest, StampPaintsOnlyTheInkAndClipsAtTheEdges) {
  constexpr std::string_view ground[] = {"KKK", "KKK", "KKK"};
  constexpr std::string_view glyph[] = {"#.", "##"};
  Image image = ImageFromArt(ground, kPalette);
  // The ink lands on (1, 1), (1, 2) and (2, 2). The dot of the glyph falls on (2, 1), which must
  // keep its black.
  StampArt(image, glyph, '#', kWhite, 1, 1);
  StampArt(image, glyph, '#', kGrey, -1, -1);  // only its lower right pixel lands
  EXPECT_EQ(image.At(0, 0), kGrey);
  EXPECT_EQ(image.At(1, 0), kBlack);
  EXPECT_EQ(image.At(1, 1), kWhite);
  EXPECT_EQ(image.At(2, 1), kBlack);
  EXPECT_EQ(image.At(1, 2), kWhite);
  EXPECT_EQ(image.At(2, 2), kWhite);
}

TEST(PixelArtTest, FramesAreJoinedSideBySide) {
  constexpr std::string_view first[] = {"K.", "KK"};
  constexpr std::string_view second[] = {"GG", ".G"};
  constexpr std::string_view narrow[] = {"G", "G"};
  const Image frames[] = {ImageFromArt(first, kPalette), ImageFromArt(second, kPalette)};
  // The second frame starts at x = 2, so its transparent pixel at (0, 1) arrives at (2, 1).
  const Image strip = JoinFrames(frames);
  ASSERT_EQ(strip.width, 4);
  ASSERT_EQ(strip.height, 2);
  EXPECT_EQ(strip.At(1, 0), std::nullopt);
  EXPECT_EQ(strip.At(2, 0), kGrey);
  EXPECT_EQ(strip.At(2, 1), std::nullopt);
  EXPECT_EQ(strip.At(1, 1), kBlack);
  // Both frames are two rows high, so the differing widths, 2 and 1, are what JoinFrames refuses.
  const Image mixed[] = {ImageFromArt(first, kPalette), ImageFromArt(narrow, kPalette)};
  EXPECT_THROW(JoinFrames(mixed), std::logic_error);
}

}  // namespace
}  // namespace kovarine
