/*
 * Builds the bytes of an .ico file in memory, from images whose pixels are palette colours or
 * transparent. IcoFile first checks each image, then writes the directory, one entry per image,
 * and finally the bitmaps in the same order. The entries hold sizes and offsets computed in
 * advance by ImageBytes, so that function and PutImage have to agree byte for byte. Numbers go out
 * low byte first through Put16 and Put32.
 */
#include "tools/win32_icon/ico_file.h"

#include <cstddef>

namespace kovarine::tools {
namespace {

constexpr int kBitsPerPixel = 4;
// Three 16-bit fields.
constexpr std::size_t kDirectorySize = 6;
// Four single bytes, two 16-bit fields and two 32-bit fields, as IcoFile writes them.
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kHeaderSize = 40;  // BITMAPINFOHEADER
constexpr std::size_t kPaletteSize = 16 * 4;

// Keeps only the low 16 bits: 0x1234 becomes 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFFu);
  Put16(out, value >> 16);
}

// Rows of bitmaps are padded to whole 32-bit words.
std::size_t RowBytes(int width, int bitsPerPixel) {
  // A 16-pixel row at 4 bits is 64 bits, giving 8 bytes; at 1 bit it is 16 bits, rounded up to 4
  // bytes.
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

// For 32 × 32 this is 40 + 64 + 16 · 32 + 4 · 32 = 744 bytes.
std::size_t ImageBytes(const Image& image) {
  const auto height = static_cast<std::size_t>(image.height);
  return kHeaderSize + kPaletteSize + RowBytes(image.width, kBitsPerPixel) * height + RowBytes(image.width, 1) * height;
}

// PutImage relies on this check: it dereferences PaletteIndex for each opaque pixel without
// testing it.
bool Fits(const Image& image) {
  if (image.width <= 0 || image.height <= 0 || image.width > 256 || image.height > 256) return false;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const auto pixel = image.At(x, y);
      if (pixel && !PaletteIndex(*pixel)) return false;
    }
  }
  return true;
}

void PutImage(std::vector<std::uint8_t>& out, const Image& image) {
  const auto width = static_cast<std::uint32_t>(image.width);
  const auto height = static_cast<std::uint32_t>(image.height);
  const std::size_t colourRow = RowBytes(image.width, kBitsPerPixel);
  const std::size_t maskRow = RowBytes(image.width, 1);
  Put32(out, kHeaderSize);
  Put32(out, width);
  Put32(out, 2 * height);  // the colour bitmap and the mask, one above the other
  Put16(out, 1);           // planes
  Put16(out, kBitsPerPixel);
  Put32(out, 0);           // BI_RGB
  // Counts the two bitmaps only, without header and palette: 640 for 32 × 32.
  Put32(out, static_cast<std::uint32_t>((colourRow + maskRow) * height));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 16);  // colours used
  Put32(out, 0);
  // Palette entries are stored blue first, with a zero fourth byte.
  for (const Rgb& colour : kWindowsPalette) {
    out.insert(out.end(), {colour.b, colour.g, colour.r, 0});
  }
  // Both bitmaps run bottom-up; the leftmost pixel is the high nibble (bit) of its byte.
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(colourRow, 0);
    for (int x = 0; x < image.width; ++x) {
      const auto pixel = image.At(x, y);
      const int index = pixel ? *PaletteIndex(*pixel) : 0;
      const auto shift = (x % 2 == 0) ? 4 : 0;
      // Even x takes the high nibble, so neighbours with indices 9 and 12 give 0x9C. The OR needs
      // the row to start zeroed.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(index << shift);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(maskRow, 0);
    for (int x = 0; x < image.width; ++x) {
      // A set bit marks a transparent pixel; x = 10 sets 0x20 in byte 1.
      if (!image.At(x, y)) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

}  // namespace

std::optional<int> PaletteIndex(Rgb color) {
  for (int i = 0; i < 16; ++i) {
    if (kWindowsPalette[i] == color) return i;
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> IcoFile(std::span<const Image* const> images) {
  for (const Image* image : images) {
    if (!Fits(*image)) return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon
  Put16(out, static_cast<std::uint32_t>(images.size()));
  // The first bitmap follows all the entries: with two images it starts at 6 + 32 = 38, and after
  // a 32 × 32 image the second starts at 782.
  std::size_t offset = kDirectorySize + kEntrySize * images.size();
  for (const Image* image : images) {
    // Sizes of 256 are written as 0.
    out.push_back(static_cast<std::uint8_t>(image->width & 0xFF));
    out.push_back(static_cast<std::uint8_t>(image->height & 0xFF));
    out.push_back(16);  // colours
    out.push_back(0);
    Put16(out, 1);
    Put16(out, kBitsPerPixel);
    Put32(out, static_cast<std::uint32_t>(ImageBytes(*image)));
    Put32(out, static_cast<std::uint32_t>(offset));
    offset += ImageBytes(*image);
  }
  for (const Image* image : images) PutImage(out, *image);
  return out;
}

}  // namespace kovarine::tools
