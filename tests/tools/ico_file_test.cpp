/*
 * Checks the icon writer from both ends: the committed icon must equal, byte for byte, what
 * IcoFile makes of the window images, and written bytes must decode back to the pixels they came
 * from. DecodeIco works out every offset itself instead of asking the writer, so the two have to
 * agree on the layout. A transparent pixel is an empty optional in memory and a set mask bit in
 * the file. The remaining tests cover images the writer must refuse and the palette lookup.
 */
#include "tools/win32_icon/ico_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "resources/images.h"

namespace kovarine::tools {
namespace {

// Low byte first. The checked at() makes a file that is cut short throw, which fails the test,
// instead of reading past the end.
std::uint32_t Read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

// Two little-endian halves: bytes 28 00 00 00 give 40. Read16 returns an unsigned value, so
// shifting the upper half cannot overflow a signed int.
std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return Read16(bytes, at) | (Read16(bytes, at + 2) << 16);
}

// Reads a 4-bit .ico back into images, the way the system's icon loader reads it: directory,
// then per image the header, the palette, the bottom-up colour rows and the bottom-up mask.
std::vector<Image> DecodeIco(const std::vector<std::uint8_t>& bytes) {
  EXPECT_EQ(Read16(bytes, 0), 0u);
  EXPECT_EQ(Read16(bytes, 2), 1u);
  const std::uint32_t count = Read16(bytes, 4);
  std::vector<Image> images;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    // A size field of one byte cannot hold 256, so the format stores that as 0.
    const int width = bytes.at(entry) == 0 ? 256 : bytes.at(entry);
    const int height = bytes.at(entry + 1) == 0 ? 256 : bytes.at(entry + 1);
    EXPECT_EQ(bytes.at(entry + 2), 16);
    EXPECT_EQ(Read16(bytes, entry + 6), 4u);
    const std::uint32_t size = Read32(bytes, entry + 8);
    const std::size_t at = Read32(bytes, entry + 12);
    EXPECT_LE(at + size, bytes.size());
    EXPECT_EQ(Read32(bytes, at), 40u);
    EXPECT_EQ(static_cast<int>(Read32(bytes, at + 4)), width);
    // The header's height counts the colour rows and the mask rows together, hence twice the
    // height in the directory.
    EXPECT_EQ(static_cast<int>(Read32(bytes, at + 8)), 2 * height);
    EXPECT_EQ(Read16(bytes, at + 14), 4u);
    const std::size_t palette = at + 40;
    // Rows are rounded up to whole groups of 32 bits: for width 3, (12 + 31) / 32 * 4 is 4 bytes.
    const std::size_t colourRow = (static_cast<std::size_t>(width) * 4 + 31) / 32 * 4;
    const std::size_t maskRow = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    // Sixteen palette entries of four bytes each.
    const std::size_t colours = palette + 64;
    const std::size_t mask = colours + colourRow * static_cast<std::size_t>(height);
    // The mask has to end exactly where the directory says the image does, so neither missing
    // padding nor surplus bytes go unnoticed.
    EXPECT_EQ(mask + maskRow * static_cast<std::size_t>(height), at + size);
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
      const auto row = static_cast<std::size_t>(height - 1 - y);
      for (int x = 0; x < width; ++x) {
        const auto column = static_cast<std::size_t>(x);
        // The leftmost pixel of a byte is its highest bit.
        const bool transparent = (bytes.at(mask + row * maskRow + column / 8) & (0x80 >> (x % 8))) != 0;
        const std::uint8_t pair = bytes.at(colours + row * colourRow + column / 2);
        // Two pixels share a byte, the left one in the high half.
        const std::size_t index = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
        const std::size_t quad = palette + 4 * index;
        if (transparent) {
          image.pixels.push_back(std::nullopt);
        } else {
          // Palette entries are stored blue, green, red.
          image.pixels.push_back(Rgb{bytes.at(quad + 2), bytes.at(quad + 1), bytes.at(quad)});
        }
      }
    }
    images.push_back(std::move(image));
  }
  return images;
}

void ExpectSamePixels(const Image& actual, const Image& expected) {
  // A failed ASSERT leaves only this helper, but that is enough to keep At from being called
  // outside the smaller image.
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      EXPECT_EQ(actual.At(x, y), expected.At(x, y)) << "pixel " << x << ", " << y;
    }
  }
}

std::vector<std::uint8_t> CommittedIcon() {
  // A file that cannot be opened gives an empty vector, which then fails the comparison or throws
  // in DecodeIco.
  std::ifstream in(KOVARINE_WINDOW_ICON_FILE, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WindowsIconFile, CommittedIconIsWhatTheWriterMakesOfTheWindowIcon) {
  // The order matters: the decoding test below expects 32 first, then 16.
  const Image* images[] = {&WindowIcon(32), &WindowIcon(16)};
  const auto made = IcoFile(images);
  ASSERT_TRUE(made.has_value());
  // Out of date: run kovarine-icon resources/win32/Kovarine.ico from the build folder.
  EXPECT_EQ(CommittedIcon(), *made) << KOVARINE_WINDOW_ICON_FILE;
}

TEST(WindowsIconFile, CommittedIconDecodesToTheWindowIconAtBothSizes) {
  const std::vector<Image> decoded = DecodeIco(CommittedIcon());
  ASSERT_EQ(decoded.size(), 2u);
  ExpectSamePixels(decoded[0], WindowIcon(32));
  ExpectSamePixels(decoded[1], WindowIcon(16));
}

TEST(WindowsIconFile, TransparencyAndRowPaddingSurviveAnOddWidth) {
  // 3 × 2: colour rows of 2 bytes and mask rows of 1 byte, both padded to 4.
  const Image image{3, 2, {Rgb{255, 0, 0}, std::nullopt, Rgb{0, 255, 255},
                           std::nullopt, Rgb{255, 255, 255}, Rgb{0, 0, 128}}};
  const Image* images[] = {&image};
  const auto bytes = IcoFile(images);
  ASSERT_TRUE(bytes.has_value());
  const std::vector<Image> decoded = DecodeIco(*bytes);
  ASSERT_EQ(decoded.size(), 1u);
  ExpectSamePixels(decoded[0], image);
}

TEST(WindowsIconFile, RefusesWhatA16ColourIconCannotHold) {
  const Image offPalette{1, 1, {Rgb{1, 2, 3}}};
  const Image empty{0, 0, {}};
  // One more than the largest width the directory byte can express.
  const Image tooWide{257, 1, std::vector<std::optional<Rgb>>(257, kBlack)};
  for (const Image* image : {&offPalette, &empty, &tooWide}) {
    const Image* images[] = {image};
    EXPECT_FALSE(IcoFile(images).has_value()) << image->width << " x " << image->height;
  }
}

TEST(WindowsIconFile, PaletteIndexFindsEachOfTheSixteenColours) {
  for (int i = 0; i < 16; ++i) EXPECT_EQ(PaletteIndex(kWindowsPalette[i]), i);
  EXPECT_FALSE(PaletteIndex(Rgb{64, 64, 64}).has_value());
}

}  // namespace
}  // namespace kovarine::tools
