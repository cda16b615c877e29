// Renders the program's pictures to PNG files, at 1:1 and enlarged, to look at them:
//   kovarine-render-resources [output folder]   (default: the current folder)
// Transparent sprite pixels show over black at 1:1 (the version dialog's sky) and over a grey
// checkerboard when enlarged.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/images.h"
#include "tools/resources_png/png_file.h"

namespace kovarine::tools {
namespace {

constexpr int kEnlarged = 8;

// Squares of 4 output pixels: x 0 to 3 in the top row is dark, 4 to 7 light. At the enlargement of
// 8, one picture pixel covers two squares each way.
Rgb Checker(int x, int y) {
  return ((x / 4 + y / 4) % 2) == 0 ? Rgb{96, 96, 112} : Rgb{136, 136, 152};
}

// Integer division repeats a source pixel scale times in both directions: at scale 8, output
// columns 0 to 7 read source column 0.
RgbPicture Render(const Image& image, int scale, bool checker) {
  RgbPicture picture{image.width * scale, image.height * scale, {}};
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const auto pixel = image.At(x / scale, y / scale);
      picture.pixels.push_back(pixel ? *pixel : checker ? Checker(x, y) : kBlack);
    }
  }
  return picture;
}

// All pictures at `scale`, one per row, on a dark blue ground, to judge them side by side.
RgbPicture Sheet(const std::vector<const Image*>& images, int scale) {
  constexpr int kGap = 4;
  int width = 0;
  // Starts with the gap above the first picture; the loop adds the gap below each one. Pictures of
  // 16 × 16 and 32 × 32 at scale 1 give a sheet 40 wide and 4 + 20 + 36 = 60 high.
  int height = kGap;
  for (const Image* image : images) {
    width = std::max(width, image->width * scale + 2 * kGap);
    height += image->height * scale + kGap;
  }
  RgbPicture sheet{width, height, std::vector<Rgb>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                                   Rgb{0, 0, 64})};
  int top = kGap;
  for (const Image* image : images) {
    for (int y = 0; y < image->height * scale; ++y) {
      for (int x = 0; x < image->width * scale; ++x) {
        const auto pixel = image->At(x / scale, y / scale);
        // Transparent pixels are painted black over the blue ground, which therefore shows only
        // around the pictures.
        sheet.pixels[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(kGap + x)] = pixel ? *pixel : kBlack;
      }
    }
    top += image->height * scale + kGap;
  }
  return sheet;
}

bool Write(const std::filesystem::path& folder, const std::string& name, const Image& image) {
  // The enlarged file is not tried once the 1:1 file has failed.
  const bool done = WritePng(folder / (name + "_1x.png"), Render(image, 1, false)) &&
                    WritePng(folder / (name + "_8x.png"), Render(image, kEnlarged, true));
  if (done) std::printf("%s\n", (folder / (name + "_8x.png")).string().c_str());
  return done;
}

}  // namespace
}  // namespace kovarine::tools

int main(int argc, char** argv) {
  using namespace kovarine;
  const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
  std::error_code error;
  // The error is not looked at here: a folder that cannot be made shows itself when the first
  // picture fails to be written.
  std::filesystem::create_directories(folder, error);
  bool done = tools::Write(folder, "min_button_strip", MinButtonStrip()) &&
              tools::Write(folder, "mid_button_strip", MidButtonStrip()) &&
              tools::Write(folder, "window_icon_32", WindowIcon(32)) &&
              tools::Write(folder, "window_icon_16", WindowIcon(16));
  // The pointers are used until the sheets are drawn, so the image functions must return
  // references to objects that last, not to one that the next call overwrites.
  std::vector<const Image*> all{&MinButtonStrip(), &MidButtonStrip(), &WindowIcon(32), &WindowIcon(16)};
  for (int i = 0; i < kAirSpriteCount; ++i) {
    // After a failure, done skips the remaining writes, while the list is still filled.
    done = done && tools::Write(folder, "air_sprite_" + std::to_string(i), AirSprite(i));
    all.push_back(&AirSprite(i));
  }
  for (const int scale : {1, 3}) {
    const auto path = folder / ("sheet_" + std::to_string(scale) + "x.png");
    done = done && tools::WritePng(path, tools::Sheet(all, scale));
    if (done) std::printf("%s\n", path.string().c_str());
  }
  if (!done) std::fprintf(stderr, "cannot write the pictures to %s\n", folder.string().c_str());
  // One failed write is enough for exit status 1, though files written before it stay in the
  // folder.
  return done ? 0 : 1;
}
