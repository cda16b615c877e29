// A platform::Surface on GDI: a memory device context holding a 32-bit top-down DIB section, which
// keeps the drawing and from which a window paints with BitBlt. Text is the Japanese
// user-interface font "MS UI Gothic" at 96 × scale dots per inch (9 points = 12 pixels at 96),
// not antialiased.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/surface.h"
#include "platform/win32/windows_api.h"

namespace kovarine::platform {

// The face the surfaces draw their text in.
inline constexpr const wchar_t* kUiFontFace = L"MS UI Gothic";

class GdiSurface final : public Surface {
 public:
  // A black surface of width × height pixels (at least 0 each) at the scale (platform/scale.h).
  GdiSurface(int width, int height, double scale = 1.0);
  ~GdiSurface() override;
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;

  // The memory DC with the bitmap selected, for BitBlt to a window; pending GDI drawing is flushed.
  HDC dc() const;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  double Scale() const override { return scale_; }

  void Clear(Rgb color) override;
  // PS_SOLID or PS_DOT (the dotted pen is one design pixel wide: GDI draws wider styled pens solid,
  // so a dotted pen of more than one display pixel is a geometric pen with square dots of its
  // width); LineTo leaves out the last pixel, which is set afterwards for a one-pixel pen. Gaps of
  // the dotted pen leave the surface as it is (TRANSPARENT background mode).
  void DrawLine(int x1, int y1, int x2, int y2, const Pen& pen) override;
  void DrawBox(int x1, int y1, int x2, int y2, Rgb color, bool filled) override;
  // Ellipse in the box (cx − r, cy − r)–(cx + r, cy + r) inclusive; a radius of 0 or less sets
  // the centre pixel in the outline colour.
  void DrawCircle(int cx, int cy, int radius, Rgb outline, std::optional<Rgb> fill) override;
  void DrawText(int x, int y, std::string_view text, Rgb color, const Font& font) override;
  // GetTextExtentPoint32W's width; the height is the font's tmHeight.
  TextSize MeasureText(std::string_view text, const Font& font) const override;

  void SetPixel(int x, int y, Rgb color) override;
  Rgb GetPixel(int x, int y) const override;

  // BitBlt when the source is a GdiSurface too; pixels from outside the source read black.
  void CopyFrom(const Surface& source, int sourceX, int sourceY, int width, int height, int x, int y) override;

 private:
  // The font for a size and weight, made once per surface.
  HFONT FontOf(const Font& font) const;
  // GDI batches its calls; the DIB's bits are read and written directly only after a flush.
  void Flush() const;
  void FillBlack(int left, int top, int right, int bottom);

  int width_;
  int height_;
  double scale_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
  std::uint32_t* bits_ = nullptr;  // 0x00RRGGBB, row by row from the top
  mutable bool pending_ = false;   // GDI calls since the last flush
  mutable std::map<std::pair<int, bool>, HFONT> fonts_;
};

// The font's height argument for CreateFontW: the character height in pixels at 96 × scale dots
// per inch, negative.
int FontHeight(double points, double scale = 1.0);

}  // namespace kovarine::platform
