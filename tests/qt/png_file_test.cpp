// The project's own PNG writer read back by Qt's PNG reader: every pixel of pictures with few
// colours (written indexed) and many (written RGBA or RGB), with runs, noise and transparency,
// and the hicolor icons, come back exactly; pictures of few colours come out small.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <random>

#include "resources/images.h"
#include "tests/support/temp_dir.h"
#include "tools/icons/hicolor_icons.h"
#include "tools/resources_png/png_file.h"

namespace kovarine::tools {
namespace {

QImage ReadBack(const std::filesystem::path& path) {
  QImage image(QString::fromStdString(path.string()));
  return image.convertToFormat(QImage::Format_ARGB32);
}

// How many pixels of the file differ from the picture (transparent: alpha 0, colour ignored).
int Differing(const std::filesystem::path& path, const RgbaPicture& picture) {
  const QImage image = ReadBack(path);
  if (image.width() != picture.width || image.height() != picture.height) return -1;
  int differing = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const QRgb pixel = image.pixel(x, y);
      const auto& expected = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
      const bool same = expected ? qAlpha(pixel) == 255 && qRed(pixel) == expected->r &&
                                       qGreen(pixel) == expected->g && qBlue(pixel) == expected->b
                                 : qAlpha(pixel) == 0;
      differing += same ? 0 : 1;
    }
  }
  return differing;
}

struct PictureCase {
  const char* name;
  int width;
  int height;
  int colours;        // distinct colours drawn at random; 0: the picture is made of runs
  int transparentIn;  // one pixel in this many is transparent (0: none)
};

RgbaPicture Make(const PictureCase& c, std::mt19937& random) {
  RgbaPicture picture{c.width, c.height, {}};
  std::vector<Rgb> palette;
  for (int i = 0; i < (c.colours > 0 ? c.colours : 5); ++i) {
    palette.push_back(Rgb{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                          static_cast<std::uint8_t>(random())});
  }
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const std::size_t index = c.colours > 0 ? random() % palette.size() : static_cast<std::size_t>((x / 37 + y / 5) % 5);
      const bool transparent = c.transparentIn > 0 && random() % static_cast<unsigned>(c.transparentIn) == 0;
      picture.pixels.push_back(transparent ? std::nullopt : std::optional<Rgb>(palette[index]));
    }
  }
  return picture;
}

TEST(PngFile, QtReadsBackEveryPixel) {
  const PictureCase cases[] = {
      {"one pixel", 1, 1, 1, 0},
      {"long runs", 700, 90, 0, 0},
      {"runs with holes", 300, 40, 0, 7},
      {"few colours as noise", 129, 77, 7, 3},
      {"256 colours", 64, 64, 255, 9},  // with transparent, exactly 256 entries
      {"many colours", 120, 50, 5000, 0},
      {"many colours and transparency", 50, 120, 5000, 4},
  };
  std::mt19937 random(7);
  test::TempDir dir;
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RgbaPicture picture = Make(c, random);
    const auto path = dir.path() / "picture.png";
    ASSERT_TRUE(WritePng(path, picture));
    EXPECT_EQ(Differing(path, picture), 0);

    // The same picture without transparency: every pixel present, as the file must read back.
    RgbPicture opaque{c.width, c.height, {}};
    RgbaPicture asRgba{c.width, c.height, {}};
    for (const auto& pixel : picture.pixels) {
      opaque.pixels.push_back(pixel.value_or(Rgb{1, 2, 3}));
      asRgba.pixels.emplace_back(opaque.pixels.back());
    }
    ASSERT_TRUE(WritePng(path, opaque));
    EXPECT_EQ(Differing(path, asRgba), 0);
  }
}

TEST(PngFile, TheHicolorIconsReadBackAndStaySmall) {
  test::TempDir dir;
  ASSERT_TRUE(WriteHicolorIcons(dir.path()));
  for (const int size : kHicolorSizes) {
    SCOPED_TRACE(size);
    const auto path = dir.path() / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / "kovarine.png";
    EXPECT_EQ(Differing(path, HicolorIcon(size)), 0);
    // A few colours enlarged pixel by pixel: about as small at 256 pixels as at 32 (uncompressed
    // RGBA the 256-pixel icon took 262,488 bytes).
    EXPECT_LT(std::filesystem::file_size(path), 2048u);
  }
}

}  // namespace
}  // namespace kovarine::tools
