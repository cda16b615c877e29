// The Windows icon file: read back as the system's icon loader reads it (directory, then per image
// a 32-bit bitmap with its mask, or a PNG), the committed icon holds the program's icon at every
// Windows size, as the writer makes it from the desktop icons' art.
#include "tools/win32_icon/ico_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tools/icons/hicolor_icons.h"
#include "tools/win32_icon/windows_icon_sizes.h"

namespace kovarine::tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Read16(const Bytes& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

std::uint32_t Read32(const Bytes& bytes, std::size_t at) { return Read16(bytes, at) | (Read16(bytes, at + 2) << 16); }

std::uint32_t ReadBigEndian32(const Bytes& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | bytes.at(at + i);
  return value;
}

struct IcoImage {
  int width = 0;
  int height = 0;
  bool png = false;
  Bytes data;                // a PNG's bytes as stored
  RgbaPicture picture;       // a bitmap's pixels, transparent where the mask says so
  int alphaMismatches = 0;   // bitmap pixels whose alpha is not 0 where masked and 255 elsewhere
};

// Reads an .ico back: each directory entry's size and depth, then the image it points at.
std::vector<IcoImage> DecodeIco(const Bytes& bytes) {
  EXPECT_EQ(Read16(bytes, 0), 0u);
  EXPECT_EQ(Read16(bytes, 2), 1u);
  const std::uint32_t count = Read16(bytes, 4);
  std::vector<IcoImage> images;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    IcoImage image;
    image.width = bytes.at(entry) == 0 ? 256 : bytes.at(entry);
    image.height = bytes.at(entry + 1) == 0 ? 256 : bytes.at(entry + 1);
    EXPECT_EQ(bytes.at(entry + 2), 0) << "no palette";
    EXPECT_EQ(Read16(bytes, entry + 6), 32u) << "bits per pixel";
    const std::uint32_t size = Read32(bytes, entry + 8);
    const std::size_t at = Read32(bytes, entry + 12);
    EXPECT_LE(at + size, bytes.size());
    image.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(at + size, bytes.size())));
    image.png = image.data.size() >= 8 && image.data[0] == 0x89 && image.data[1] == 'P';
    if (!image.png) {
      EXPECT_EQ(Read32(bytes, at), 40u);
      EXPECT_EQ(static_cast<int>(Read32(bytes, at + 4)), image.width);
      EXPECT_EQ(static_cast<int>(Read32(bytes, at + 8)), 2 * image.height);
      EXPECT_EQ(Read16(bytes, at + 14), 32u);
      const auto width = static_cast<std::size_t>(image.width);
      const auto height = static_cast<std::size_t>(image.height);
      const std::size_t colours = at + 40;
      const std::size_t maskRow = (width + 31) / 32 * 4;
      const std::size_t mask = colours + width * 4 * height;
      EXPECT_EQ(mask + maskRow * height, at + size);
      image.picture = {image.width, image.height, {}};
      for (std::size_t y = 0; y < height; ++y) {
        const std::size_t row = height - 1 - y;
        for (std::size_t x = 0; x < width; ++x) {
          const bool transparent = (bytes.at(mask + row * maskRow + x / 8) & (0x80 >> (x % 8))) != 0;
          const std::size_t quad = colours + (row * width + x) * 4;
          if (bytes.at(quad + 3) != (transparent ? 0 : 255)) ++image.alphaMismatches;
          if (transparent) {
            image.picture.pixels.push_back(std::nullopt);
          } else {
            image.picture.pixels.push_back(Rgb{bytes.at(quad + 2), bytes.at(quad + 1), bytes.at(quad)});
          }
        }
      }
    }
    images.push_back(std::move(image));
  }
  return images;
}

Bytes CommittedIcon() {
  std::ifstream in(KOVARINE_WINDOW_ICON_FILE, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<RgbaPicture> WindowsIcons() {
  std::vector<RgbaPicture> icons;
  for (const int size : kWindowsIconSizes) icons.push_back(IconPicture(size));
  return icons;
}

TEST(WindowsIconFile, CommittedIconIsWhatTheWriterMakesOfTheDesktopIconsArt) {
  const auto made = IcoFile(WindowsIcons());
  ASSERT_TRUE(made.has_value());
  // Out of date: run kovarine-icon resources/win32/Kovarine.ico from the build folder.
  EXPECT_EQ(CommittedIcon(), *made) << KOVARINE_WINDOW_ICON_FILE;
}

TEST(WindowsIconFile, CommittedIconHoldsEverySizeAt32BitsAnd256AsPng) {
  const std::vector<IcoImage> decoded = DecodeIco(CommittedIcon());
  ASSERT_EQ(decoded.size(), kWindowsIconSizes.size());
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    const int size = kWindowsIconSizes[i];
    SCOPED_TRACE(size);
    EXPECT_EQ(decoded[i].width, size);
    EXPECT_EQ(decoded[i].height, size);
    EXPECT_EQ(decoded[i].png, size == 256);
    if (decoded[i].png) {
      // IHDR: 256 × 256, 8 bits a channel, RGBA.
      EXPECT_EQ(ReadBigEndian32(decoded[i].data, 16), 256u);
      EXPECT_EQ(ReadBigEndian32(decoded[i].data, 20), 256u);
      EXPECT_EQ(decoded[i].data.at(24), 8);
      EXPECT_EQ(decoded[i].data.at(25), 6);
    } else {
      EXPECT_EQ(decoded[i].picture.pixels, IconPicture(size).pixels);
      EXPECT_EQ(decoded[i].alphaMismatches, 0);
    }
  }
}

TEST(WindowsIconFile, TransparencyAndMaskPaddingSurviveAnOddWidth) {
  // 3 × 2: mask rows of 1 byte padded to 4.
  const RgbaPicture image{3, 2, {Rgb{255, 0, 0}, std::nullopt, Rgb{1, 2, 3}, std::nullopt, Rgb{255, 255, 255},
                                 Rgb{0, 0, 128}}};
  const auto bytes = IcoFile(std::vector<RgbaPicture>{image});
  ASSERT_TRUE(bytes.has_value());
  const std::vector<IcoImage> decoded = DecodeIco(*bytes);
  ASSERT_EQ(decoded.size(), 1u);
  EXPECT_FALSE(decoded[0].png);
  EXPECT_EQ(decoded[0].picture.pixels, image.pixels);
  EXPECT_EQ(decoded[0].alphaMismatches, 0);
}

TEST(WindowsIconFile, RefusesWhatAnIconCannotHold) {
  const RgbaPicture empty{0, 0, {}};
  const RgbaPicture tooWide{257, 1, std::vector<std::optional<Rgb>>(257, Rgb{0, 0, 0})};
  const RgbaPicture short_{2, 2, std::vector<std::optional<Rgb>>(3, Rgb{0, 0, 0})};
  for (const RgbaPicture& image : {empty, tooWide, short_}) {
    EXPECT_FALSE(IcoFile(std::vector<RgbaPicture>{image}).has_value()) << image.width << " x " << image.height;
  }
}

}  // namespace
}  // namespace kovarine::tools
