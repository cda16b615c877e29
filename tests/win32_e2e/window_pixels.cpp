/*
 * Brings what a window shows and what a surface holds into one form, a row-by-row array of packed
 * colours, so that tests can search both with the same calls. Surface pixels are packed by the
 * same function as the colour searched for. Window pixels come from GDI already in that layout,
 * but with a top byte that means nothing, so the searches mask it off.
 */
#include "tests/win32_e2e/window_pixels.h"

#include <algorithm>

namespace kovarine::test {
namespace {

std::uint32_t Packed(Rgb color) {
  return (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
}

}  // namespace

// The point must lie inside the picture, as the index is y * width + x: in a picture 10 wide, (3,
// 2) reads element 23.
Rgb Pixels::At(int x, int y) const {
  const std::uint32_t bit = bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  return Rgb{static_cast<std::uint8_t>(bit >> 16), static_cast<std::uint8_t>(bit >> 8), static_cast<std::uint8_t>(bit)};
}

int Pixels::Count(Rgb color) const {
  const std::uint32_t wanted = Packed(color);
  return static_cast<int>(std::count_if(bits.begin(), bits.end(), [&](std::uint32_t bit) { return (bit & 0xFFFFFFu) == wanted; }));
}

int Pixels::Lit() const {
  return static_cast<int>(std::count_if(bits.begin(), bits.end(), [](std::uint32_t bit) { return (bit & 0xFFFFFFu) != 0; }));
}

Pixels WindowPixels(HWND hwnd) {
  Pixels pixels;
  RECT client{};
  // No window gives an empty picture, in which every count is 0.
  if (hwnd == nullptr || !GetClientRect(hwnd, &client)) return pixels;
  pixels.width = client.right;
  pixels.height = client.bottom;
  if (pixels.width <= 0 || pixels.height <= 0) return pixels;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = pixels.width;
  info.bmiHeader.biHeight = -pixels.height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC windowDc = GetDC(hwnd);
  HDC memoryDc = CreateCompatibleDC(windowDc);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr && bits != nullptr) {
    HGDIOBJ old = SelectObject(memoryDc, bitmap);
    BitBlt(memoryDc, 0, 0, pixels.width, pixels.height, windowDc, 0, 0, SRCCOPY);
    // GDI may batch its calls, so the copy has to be flushed before the bitmap's memory is read
    // directly.
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    // Rows of 32-bit pixels have no padding, so the whole picture is one block. It is copied out
    // here because the memory goes with the bitmap.
    pixels.bits.assign(first, first + static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
    SelectObject(memoryDc, old);
  }
  if (bitmap != nullptr) DeleteObject(bitmap);
  DeleteDC(memoryDc);
  ReleaseDC(hwnd, windowDc);
  return pixels;
}

Pixels SurfacePixels(const platform::Surface& surface) {
  Pixels pixels;
  pixels.width = surface.Width();
  pixels.height = surface.Height();
  pixels.bits.reserve(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) pixels.bits.push_back(Packed(surface.GetPixel(x, y)));
  }
  return pixels;
}

}  // namespace kovarine::test
