// A platform::Surface on a QImage, drawn without antialiasing at 96 × scale dots per inch so that
// it matches the meter's pixels on Windows at the same setting (9 points = 12 pixels at 96). The drawing
// calls of a batch share one QPainter, which ends when the pixels are read (image(), GetPixel,
// SetPixel, Clear, a copy of the surface).
#pragma once

#include <memory>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/qt/ui_font.h"
#include "platform/surface.h"

namespace kovarine::platform {

// The dots per metre of 96 dots per inch, which QPainter turns into a logical DPI of 96.
inline constexpr int kDotsPerMeter96Dpi = 3780;

class QImageSurface final : public Surface {
 public:
  // A black surface of width × height pixels (at least 0 each) at the scale (platform/scale.h).
  QImageSurface(int width, int height, double scale = 1.0);
  QImageSurface(const QImageSurface& other);
  QImageSurface& operator=(const QImageSurface& other);
  ~QImageSurface() override;

  // The pixels drawn so far.
  const QImage& image() const;

  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  double Scale() const override { return scale_; }

  void Clear(Rgb color) override;
  // The dotted style is Qt::DotLine (one pen width on, two off) for a pen of one design pixel; a
  // wider pen draws solid, as a wide dotted pen does on Windows. Wide pens have round caps and
  // joins.
  void DrawLine(int x1, int y1, int x2, int y2, const Pen& pen) override;
  void DrawBox(int x1, int y1, int x2, int y2, Rgb color, bool filled) override;
  // A radius of 0 or less sets the centre pixel in the outline colour.
  void DrawCircle(int cx, int cy, int radius, Rgb outline, std::optional<Rgb> fill) override;
  void DrawText(int x, int y, std::string_view text, Rgb color, const Font& font) override;
  // QFontMetrics on this surface: horizontal advance and line height (ascent + descent).
  TextSize MeasureText(std::string_view text, const Font& font) const override;

  void SetPixel(int x, int y, Rgb color) override;
  Rgb GetPixel(int x, int y) const override;

  // As the base class, faster when the source is a QImageSurface too.
  void CopyFrom(const Surface& source, int sourceX, int sourceY, int width, int height, int x, int y) override;

 private:
  // The painter of the present batch, begun on the first drawing call after the pixels were read.
  QPainter& Painter();
  void EndPainting() const;

  QImage image_;
  double scale_;
  mutable std::unique_ptr<QPainter> painter_;
};

}  // namespace kovarine::platform
