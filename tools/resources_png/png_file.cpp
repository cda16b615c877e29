#include "tools/resources_png/png_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "tools/resources_png/deflate.h"

namespace kovarine::tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Covers the bytes from `from` to the end, so a chunk can be checked in place at the end of the
// file buffer. The table is made once, on the first call.
std::uint32_t Crc32(const Bytes& bytes, std::size_t from) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // Works from the lowest bit up, hence the right shifts and the bit-reversed polynomial.
      for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFU;
  for (std::size_t i = from; i < bytes.size(); ++i) crc = table[(crc ^ bytes[i]) & 0xFFU] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFU;
}

// Highest byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
void PutU32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // Noted after the length is written, because the checksum covers the type and data but not the
  // length. An empty chunk takes 4 + 4 + 4 = 12 bytes.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc32(out, typeAt));
}

// The PNG file of raw scanlines (each after its filter byte) of the given colour type, with the
// palette chunks of an indexed picture.
Bytes ScanlineFile(int width, int height, std::uint8_t colourType, const Bytes& raw, const Bytes& palette = {},
                   const Bytes& alphas = {}) {
  Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, colourType, 0, 0, 0});  // 8 bits, deflate, adaptive filters, no interlace
  PutChunk(file, "IHDR", header);
  if (!palette.empty()) PutChunk(file, "PLTE", palette);
  if (!alphas.empty()) PutChunk(file, "tRNS", alphas);
  PutChunk(file, "IDAT", ZlibCompress(raw));
  PutChunk(file, "IEND", {});
  return file;
}

bool WriteBytes(const std::filesystem::path& path, const Bytes& file) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

Bytes PngBytes(const RgbPicture& picture) {
  Bytes raw;
  raw.reserve(static_cast<std::size_t>(picture.height) * (static_cast<std::size_t>(picture.width) * 3 + 1));
  for (int y = 0; y < picture.height; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < picture.width; ++x) {
      const Rgb& pixel =
          picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)];
      raw.push_back(pixel.r);
      raw.push_back(pixel.g);
      raw.push_back(pixel.b);
    }
  }
  return ScanlineFile(picture.width, picture.height, 2, raw);
}

bool WritePng(const std::filesystem::path& path, const RgbPicture& picture) { return WriteBytes(path, PngBytes(picture)); }

Bytes RgbaPngBytes(const RgbaPicture& picture) {
  Bytes raw;
  raw.reserve(static_cast<std::size_t>(picture.height) * (static_cast<std::size_t>(picture.width) * 4 + 1));
  for (int y = 0; y < picture.height; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < picture.width; ++x) {
      const auto& pixel =
          picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)];
      const Rgb colour = pixel.value_or(Rgb{0, 0, 0});
      raw.insert(raw.end(), {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(pixel ? 255 : 0)});
    }
  }
  return ScanlineFile(picture.width, picture.height, 6, raw);
}

Bytes PngBytes(const RgbaPicture& picture) {
  // Up to 256 colours (transparent counting as one): an indexed picture, one byte a pixel.
  std::vector<std::optional<Rgb>> colours;
  Bytes indexed;
  indexed.reserve(static_cast<std::size_t>(picture.height) * (static_cast<std::size_t>(picture.width) + 1));
  for (int y = 0; y < picture.height && colours.size() <= 256; ++y) {
    indexed.push_back(0);  // filter: none
    for (int x = 0; x < picture.width && colours.size() <= 256; ++x) {
      const auto& pixel =
          picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)];
      std::size_t index = 0;
      while (index < colours.size() && colours[index] != pixel) ++index;
      if (index == colours.size()) colours.push_back(pixel);
      indexed.push_back(static_cast<std::uint8_t>(index));
    }
  }
  if (colours.size() <= 256) {
    Bytes palette;
    Bytes alphas;
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const Rgb colour = colours[i].value_or(Rgb{0, 0, 0});
      palette.insert(palette.end(), {colour.r, colour.g, colour.b});
      if (!colours[i]) {
        alphas.resize(i + 1, 255);
        alphas[i] = 0;
      }
    }
    return ScanlineFile(picture.width, picture.height, 3, indexed, palette, alphas);
  }
  return RgbaPngBytes(picture);
}

bool WritePng(const std::filesystem::path& path, const RgbaPicture& picture) {
  return WriteBytes(path, PngBytes(picture));
}

}  // namespace kovarine::tools
