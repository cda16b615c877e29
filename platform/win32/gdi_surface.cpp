/*
 * Draws into one bitmap in two ways: through GDI calls on the memory DC, and by direct access to
 * its pixels through bits_. GDI may still hold calls back, so its drawing sets pending_ and direct
 * access goes through Flush first. Without a bitmap bits_ stays null and the drawing primitives do
 * nothing, but text can still be measured through the DC.
 */
#include "platform/win32/gdi_surface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/scale.h"
#include "platform/win32/wide_text.h"

namespace kovarine::platform {
namespace {

COLORREF ToColorRef(Rgb color) { return RGB(color.r, color.g, color.b); }

// The bitmap's pixels hold blue in the lowest byte, a COLORREF holds red there: (255, 128, 0) is
// 0x00FF8000 here and 0x000080FF from ToColorRef.
std::uint32_t ToBits(Rgb color) {
  return (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
}

Rgb FromBits(std::uint32_t bits) {
  return Rgb{static_cast<std::uint8_t>((bits >> 16) & 0xFFu), static_cast<std::uint8_t>((bits >> 8) & 0xFFu),
             static_cast<std::uint8_t>(bits & 0xFFu)};
}

// A GDI object selected into a DC for the lifetime of this value, then deleted.
class Selected {
 public:
  // Pass owned as false for stock objects, which are only deselected at the end.
  Selected(HDC dc, HGDIOBJ object, bool owned = true) : dc_(dc), object_(object), owned_(owned) {
    previous_ = SelectObject(dc_, object_);
  }
  ~Selected() {
    // The previous object goes back first, because GDI does not properly delete a pen or brush
    // that is still selected into a DC.
    SelectObject(dc_, previous_);
    if (owned_) DeleteObject(object_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  HGDIOBJ previous_;
  bool owned_;
};

}  // namespace

// A negative height asks CreateFontW for the character height without the internal leading. 9
// points give 9 × 96 / 72 = 12, so −12 at scale 1 and −18 at scale 1.5.
int FontHeight(double points, double scale) { return -static_cast<int>(std::lround(points * 96.0 * scale / 72.0)); }

GdiSurface::GdiSurface(int width, int height, double scale)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), scale_(scale) {
  dc_ = CreateCompatibleDC(nullptr);
  if (width_ > 0 && height_ > 0) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    // At four bytes a pixel the rows need no padding, so y × width + x finds a pixel in bits_.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_ != nullptr) {
      bits_ = static_cast<std::uint32_t*>(bits);
      oldBitmap_ = SelectObject(dc_, bitmap_);
    } else {
      // Out of GDI memory: an empty surface rather than a crash.
      width_ = 0;
      height_ = 0;
    }
  }
  SetBkMode(dc_, TRANSPARENT);
  // Remembered before a font of fonts_ is selected, for the destructor to put back.
  oldFont_ = GetCurrentObject(dc_, OBJ_FONT);
  Clear(kBlack);
}

GdiSurface::~GdiSurface() {
  // The fonts and the bitmap must leave the DC before they are deleted, and the DC itself goes
  // last.
  SelectObject(dc_, oldFont_);
  for (const auto& entry : fonts_) DeleteObject(entry.second);
  if (oldBitmap_ != nullptr) SelectObject(dc_, oldBitmap_);
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  DeleteDC(dc_);
}

HDC GdiSurface::dc() const {
  Flush();
  return dc_;
}

void GdiSurface::Flush() const {
  // Skips GdiFlush when nothing was drawn since the last one, which keeps runs of SetPixel and
  // GetPixel cheap.
  if (!pending_) return;
  GdiFlush();
  pending_ = false;
}

void GdiSurface::Clear(Rgb color) {
  if (bits_ == nullptr) return;
  Flush();
  std::fill_n(bits_, static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), ToBits(color));
}

void GdiSurface::DrawLine(int x1, int y1, int x2, int y2, const Pen& pen) {
  if (bits_ == nullptr) return;
  // Design widths outside 1 to 2 are pulled in: 0 draws as 1 and 5 as 2. The dotted style applies
  // at design width 1 only.
  const int designWidth = std::clamp(pen.width, 1, 2);
  const int width = ScaleLineWidth(designWidth, scale_);
  const bool dotted = pen.style == LineStyle::Dotted && designWidth == 1;
  {
    HPEN made = nullptr;
    if (dotted && width > 1) {
      // Dots and gaps of the pen's width, as the one-pixel dotted pen has them of one pixel.
      LOGBRUSH brush{BS_SOLID, ToColorRef(pen.color), 0};
      // One dash length and one gap length, in pixels: a width of 2 gives 6 drawn and 6 left out.
      // The flat ends matter, since square or round ones would reach into the gaps.
      const DWORD dashes[] = {static_cast<DWORD>(3 * width), static_cast<DWORD>(3 * width)};
      made = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, static_cast<DWORD>(width), &brush, 2, dashes);
    } else if (width > 1) {
      // A pen of one design pixel ends square, as the boxes beside it do; a wider one round.
      LOGBRUSH brush{BS_SOLID, ToColorRef(pen.color), 0};
      const DWORD ends = designWidth == 1 ? PS_ENDCAP_SQUARE | PS_JOIN_MITER : PS_ENDCAP_ROUND | PS_JOIN_ROUND;
      made = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | ends, static_cast<DWORD>(width), &brush, 0, nullptr);
    } else {
      made = CreatePen(dotted ? PS_DOT : PS_SOLID, 1, ToColorRef(pen.color));
    }
    Selected selected(dc_, made);
    // A geometric pen is centred on the point (x − w/2 to x + w/2 − 1 for an even width): moved
    // by w/2 it covers x to x + w − 1.
    const int shift = width / 2;
    MoveToEx(dc_, x1 + shift, y1 + shift, nullptr);
    LineTo(dc_, x2 + shift, y2 + shift);
  }
  pending_ = true;
  // LineTo draws nothing when both ends coincide, so this call alone makes such a line a dot. It
  // comes after pending_ is set, so that SetPixel flushes the line first.
  if (width == 1) SetPixel(x2, y2, pen.color);
}

void GdiSurface::DrawBox(int x1, int y1, int x2, int y2, Rgb color, bool filled) {
  if (bits_ == nullptr) return;
  // The corners may come in any order. FillRect leaves out the right and bottom edges, hence the +
  // 1: (5, 5) to (2, 3) covers x 2 to 5 and y 3 to 5.
  const RECT rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
  HBRUSH brush = CreateSolidBrush(ToColorRef(color));
  const int line = ScaleLineWidth(1, scale_);
  // A box no more than two line widths across has no inside, so its outline is the whole
  // rectangle.
  if (filled || rect.right - rect.left <= 2 * line || rect.bottom - rect.top <= 2 * line) {
    FillRect(dc_, &rect, brush);
  } else {
    // The sides lie inside the box, so a thicker outline grows inward. They overlap at the
    // corners, which does not show in a solid colour.
    const RECT sides[] = {{rect.left, rect.top, rect.right, rect.top + line},
                          {rect.left, rect.bottom - line, rect.right, rect.bottom},
                          {rect.left, rect.top, rect.left + line, rect.bottom},
                          {rect.right - line, rect.top, rect.right, rect.bottom}};
    for (const RECT& side : sides) FillRect(dc_, &side, brush);
  }
  DeleteObject(brush);
  pending_ = true;
}

void GdiSurface::DrawCircle(int cx, int cy, int radius, Rgb outline, std::optional<Rgb> fill) {
  if (bits_ == nullptr) return;
  if (radius <= 0) {
    SetPixel(cx, cy, outline);
    return;
  }
  const int width = ScaleLineWidth(1, scale_);
  Selected pen(dc_, CreatePen(PS_SOLID, width, ToColorRef(outline)));
  // Without a fill the stock NULL_BRUSH leaves the inside as it was; it is not ours to delete, so
  // owned is false.
  Selected brush(dc_, fill ? CreateSolidBrush(ToColorRef(*fill)) : GetStockObject(NULL_BRUSH), fill.has_value());
  // Moved by w/2 as lines are, so that the outline stands around the w × w pixels of the centre.
  const int shift = width / 2;
  // Ellipse leaves out the right and bottom edges of its box: radius 3 around 10 with a one-pixel
  // outline passes 7 and 14 and covers 7 to 13.
  Ellipse(dc_, cx - radius + shift, cy - radius + shift, cx + radius + 1 + shift, cy + radius + 1 + shift);
  pending_ = true;
}

HFONT GdiSurface::FontOf(const Font& font) const {
  // Keyed by the rounded pixel height, so sizes that round alike share a font: at scale 1 both 9
  // and 9.1 points give −12.
  const std::pair<int, bool> key{FontHeight(font.points, scale_), font.bold};
  const auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  HFONT created = CreateFontW(key.first, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                              SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                              DEFAULT_PITCH | FF_DONTCARE, kUiFontFace);
  fonts_.emplace(key, created);
  return created;
}

void GdiSurface::DrawText(int x, int y, std::string_view text, Rgb color, const Font& font) {
  if (bits_ == nullptr || text.empty()) return;
  const std::wstring wide = ToWide(text);
  // The font stays selected after the call. Selected is not used here because fonts_ owns the font
  // until the surface is destroyed.
  SelectObject(dc_, FontOf(font));
  SetTextColor(dc_, ToColorRef(color));
  SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  TextOutW(dc_, x, y, wide.data(), static_cast<int>(wide.size()));
  pending_ = true;
}

TextSize GdiSurface::MeasureText(std::string_view text, const Font& font) const {
  const std::wstring wide = ToWide(text);
  SelectObject(dc_, FontOf(font));
  TEXTMETRICW metrics{};
  // Read even for an empty text, which therefore measures 0 wide but a full line high.
  GetTextMetricsW(dc_, &metrics);
  SIZE extent{0, 0};
  if (!wide.empty()) GetTextExtentPoint32W(dc_, wide.data(), static_cast<int>(wide.size()), &extent);
  return TextSize{static_cast<int>(extent.cx), static_cast<int>(metrics.tmHeight)};
}

void GdiSurface::SetPixel(int x, int y, Rgb color) {
  if (bits_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Without the flush, a GDI call still waiting could later paint over this pixel.
  Flush();
  bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
      ToBits(color);
}

Rgb GdiSurface::GetPixel(int x, int y) const {
  if (bits_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  Flush();
  return FromBits(
      bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]);
}

void GdiSurface::FillBlack(int left, int top, int right, int bottom) {
  // Empty strips are dropped here, so CopyFrom passes all four without testing them. The right and
  // bottom bounds are exclusive.
  if (left >= right || top >= bottom) return;
  const RECT rect{left, top, right, bottom};
  FillRect(dc_, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  pending_ = true;
}

void GdiSurface::CopyFrom(const Surface& source, int sourceX, int sourceY, int width, int height, int x, int y) {
  const auto* gdiSource = dynamic_cast<const GdiSurface*>(&source);
  // A surface of another kind has no DC to copy from, so the base class does the copy.
  if (gdiSource == nullptr) {
    Surface::CopyFrom(source, sourceX, sourceY, width, height, x, y);
    return;
  }
  if (width <= 0 || height <= 0 || bits_ == nullptr) return;
  // The part of the wanted rectangle that lies on the source, in source coordinates.
  const int left = std::max(sourceX, 0);
  const int top = std::max(sourceY, 0);
  const int right = std::min(sourceX + width, gdiSource->width_);
  const int bottom = std::min(sourceY + height, gdiSource->height_);
  // Copied first: within one surface BitBlt reads the pixels from before the copy; the
  // strips that fall outside the source are then made black.
  if (left < right && top < bottom) {
    // The target moves by as much as was cut off: with sourceX −10, width 50, x 0 and a source 100
    // wide, source columns 0 to 39 land on 10 to 49, and columns 0 to 9 become black below. The
    // source's dc() also flushes its waiting drawing.
    BitBlt(dc_, x + left - sourceX, y + top - sourceY, right - left, bottom - top, gdiSource->dc(), left, top,
           SRCCOPY);
    pending_ = true;
    // The strips above and below take the full width; those left and right only the copied rows.
    FillBlack(x, y, x + width, y + top - sourceY);
    FillBlack(x, y + bottom - sourceY, x + width, y + height);
    FillBlack(x, y + top - sourceY, x + left - sourceX, y + bottom - sourceY);
    FillBlack(x + right - sourceX, y + top - sourceY, x + width, y + bottom - sourceY);
  } else {
    FillBlack(x, y, x + width, y + height);
  }
}

}  // namespace kovarine::platform
