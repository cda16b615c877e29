// The hicolor icons: every size a whole-number enlargement of the window icon's art, written as
// indexed PNG files in the theme's folders (tests/qt reads them back).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "resources/images.h"
#include "tests/support/temp_dir.h"
#include "tools/icons/hicolor_icons.h"

namespace kovarine::tools {
namespace {

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST(HicolorIcons, EverySizeEnlargesTheNearerArt) {
  struct SizeCase {
    int size;
    int art;
  };
  const SizeCase cases[] = {{16, 16}, {32, 32}, {48, 16}, {64, 32}, {128, 32}, {256, 32}};
  ASSERT_EQ(std::size(cases), kHicolorSizes.size());
  for (const SizeCase& c : cases) {
    const RgbaPicture icon = HicolorIcon(c.size);
    ASSERT_EQ(icon.width, c.size);
    ASSERT_EQ(icon.height, c.size);
    const Image& art = WindowIcon(c.art);
    const int scale = c.size / c.art;
    int differing = 0;
    for (int y = 0; y < c.size; ++y) {
      for (int x = 0; x < c.size; ++x) {
        if (icon.pixels[static_cast<std::size_t>(y * c.size + x)] != art.At(x / scale, y / scale)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << c.size;
  }
  // The 16 × 16 art is a drawing of its own, not the 32 × 32 one halved.
  EXPECT_NE(HicolorIcon(16).pixels, HicolorIcon(48).pixels);
}

// The Windows sizes between the multiples sample the art nearest-neighbour: each art pixel
// becomes one or two whole pixels, never a blend, and the picture starts and ends on the art's
// corners.
TEST(HicolorIcons, SizesBetweenTheMultiplesSampleTheNearerSmallerArt) {
  struct SizeCase {
    int size;
    int art;
  };
  for (const SizeCase& c : {SizeCase{20, 16}, SizeCase{24, 16}, SizeCase{40, 32}}) {
    SCOPED_TRACE(c.size);
    const RgbaPicture icon = IconPicture(c.size);
    ASSERT_EQ(icon.width, c.size);
    ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(c.size * c.size));
    const Image& art = WindowIcon(c.art);
    int differing = 0;
    for (int y = 0; y < c.size; ++y) {
      for (int x = 0; x < c.size; ++x) {
        // The art pixel whose span [a × size / art, (a + 1) × size / art) holds x.
        const int artX = x * c.art / c.size;
        const int artY = y * c.art / c.size;
        ASSERT_LE((artX + 1) * c.size / c.art - artX * c.size / c.art, 2);
        if (icon.pixels[static_cast<std::size_t>(y * c.size + x)] != art.At(artX, artY)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(icon.pixels.front(), art.At(0, 0));
    EXPECT_EQ(icon.pixels.back(), art.At(c.art - 1, c.art - 1));
  }
}

TEST(HicolorIcons, WritesAnIndexedPngPerSizeInTheThemeFolders) {
  test::TempDir dir;
  ASSERT_TRUE(WriteHicolorIcons(dir.path() / "hicolor"));
  for (const int size : kHicolorSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::string bytes = test::ReadAll(dir.path() / "hicolor" / name / "apps" / "kovarine.png");
    ASSERT_GT(bytes.size(), 33u) << name;
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8)) << name;
    EXPECT_EQ(bytes.substr(12, 4), "IHDR") << name;
    EXPECT_EQ(BigEndian(bytes, 16), static_cast<std::uint32_t>(size)) << name;
    EXPECT_EQ(BigEndian(bytes, 20), static_cast<std::uint32_t>(size)) << name;
    EXPECT_EQ(bytes[24], 8) << name;   // bits per palette index
    EXPECT_EQ(bytes[25], 3) << name;   // indexed colour
    EXPECT_NE(bytes.find("PLTE"), std::string::npos) << name;
  }
  EXPECT_FALSE(WriteHicolorIcons(dir.path() / "hicolor" / "16x16" / "apps" / "kovarine.png"));
}

}  // namespace
}  // namespace kovarine::tools
