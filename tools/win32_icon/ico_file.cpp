#include "tools/win32_icon/ico_file.h"

#include <cstddef>

namespace kovarine::tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kBitsPerPixel = 32;
constexpr int kPngSide = 256;
constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::uint32_t kHeaderSize = 40;  // BITMAPINFOHEADER

void Put16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFFu);
  Put16(out, value >> 16);
}

// The mask's rows are padded to whole 32-bit words (the colour rows of 32 bits a pixel are).
std::size_t MaskRowBytes(int width) { return (static_cast<std::size_t>(width) + 31) / 32 * 4; }

bool Fits(const RgbaPicture& image) {
  return image.width > 0 && image.height > 0 && image.width <= 256 && image.height <= 256 &&
         image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

const std::optional<Rgb>& PixelAt(const RgbaPicture& image, int x, int y) {
  return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)];
}

// A bitmap image: the header (height doubled: the colours and the mask, one above the other),
// the bottom-up colour rows and the bottom-up mask, whose leftmost pixel is the high bit.
Bytes BitmapImage(const RgbaPicture& image) {
  const std::size_t maskRow = MaskRowBytes(image.width);
  const auto height = static_cast<std::size_t>(image.height);
  Bytes out;
  Put32(out, kHeaderSize);
  Put32(out, static_cast<std::uint32_t>(image.width));
  Put32(out, static_cast<std::uint32_t>(2 * image.height));
  Put16(out, 1);  // planes
  Put16(out, kBitsPerPixel);
  Put32(out, 0);  // BI_RGB
  Put32(out, static_cast<std::uint32_t>((static_cast<std::size_t>(image.width) * 4 + maskRow) * height));
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution, colours used and important
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const std::optional<Rgb>& pixel = PixelAt(image, x, y);
      const Rgb colour = pixel.value_or(Rgb{0, 0, 0});
      out.insert(out.end(), {colour.b, colour.g, colour.r, static_cast<std::uint8_t>(pixel ? 255 : 0)});
    }
  }
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(maskRow, 0);
    for (int x = 0; x < image.width; ++x) {
      if (!PixelAt(image, x, y)) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> IcoFile(std::span<const RgbaPicture> images) {
  std::vector<Bytes> encoded;
  for (const RgbaPicture& image : images) {
    if (!Fits(image)) return std::nullopt;
    encoded.push_back(image.width == kPngSide && image.height == kPngSide ? RgbaPngBytes(image) : BitmapImage(image));
  }
  Bytes out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon
  Put16(out, static_cast<std::uint32_t>(images.size()));
  std::size_t offset = kDirectorySize + kEntrySize * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    // Sizes of 256 are written as 0.
    out.push_back(static_cast<std::uint8_t>(images[i].width & 0xFF));
    out.push_back(static_cast<std::uint8_t>(images[i].height & 0xFF));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);
    Put16(out, kBitsPerPixel);
    Put32(out, static_cast<std::uint32_t>(encoded[i].size()));
    Put32(out, static_cast<std::uint32_t>(offset));
    offset += encoded[i].size();
  }
  for (const Bytes& image : encoded) out.insert(out.end(), image.begin(), image.end());
  return out;
}

}  // namespace kovarine::tools
