#include "graph/canvas.h"

#include <cmath>

#include "platform/scale.h"

namespace kovarine {
namespace {

// Far outside any surface, yet safe to add to and to pass on as an int.
constexpr double kPixelLimit = 1.0e7;

int ToPixel(double value) {
  if (std::isnan(value)) return 0;
  if (value > kPixelLimit) return static_cast<int>(kPixelLimit);
  if (value < -kPixelLimit) return static_cast<int>(-kPixelLimit);
  return static_cast<int>(std::floor(value + 0.5));
}

}  // namespace

Canvas::Canvas(platform::Surface& surface)
    : surface_(surface), scale_(CanvasScale::Pixels(surface.Width(), surface.Height())) {}

void Canvas::SetScale(double left, double top, double right, double bottom) {
  scale_ = CanvasScale::FromEdges(left, top, right, bottom, surface_.Width(), surface_.Height());
}

void Canvas::Clear(Rgb background) {
  surface_.Clear(background);
  MoveTo(static_cast<double>(scale_.left), static_cast<double>(scale_.top));
}

int Canvas::PixelX(double x) const { return ToPixel(scale_.ToPixelX(x)); }
int Canvas::PixelY(double y) const { return ToPixel(scale_.ToPixelY(y)); }

void Canvas::MoveTo(double x, double y) {
  penX_ = x;
  penY_ = y;
}

void Canvas::LineTo(double x, double y, Rgb color) { Line(penX_, penY_, x, y, color); }

void Canvas::Line(double x1, double y1, double x2, double y2, Rgb color) {
  surface_.DrawLine(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), platform::Pen{color, lineStyle_, lineWidth_});
  MoveTo(x2, y2);
}

void Canvas::Box(double x1, double y1, double x2, double y2, Rgb color, bool filled) {
  // Whole design pixels, as a line's pen covers them: the far corner's pixel widens to the
  // display pixels of one design pixel, so a box drawn at scale 1 covers twice its columns at 2.
  const int spare = platform::ScaleLineWidth(1, surface_.Scale()) - 1;
  int px1 = PixelX(x1);
  int px2 = PixelX(x2);
  int py1 = PixelY(y1);
  int py2 = PixelY(y2);
  (px2 >= px1 ? px2 : px1) += spare;
  (py2 >= py1 ? py2 : py1) += spare;
  surface_.DrawBox(px1, py1, px2, py2, color, filled);
  MoveTo(x2, y2);
}

void Canvas::Circle(double x, double y, double radius, Rgb outline) {
  const double pixelSize = scale_.PixelSizeX();
  const int radiusPixels = pixelSize == 0.0 ? 0 : ToPixel(std::fabs(radius / pixelSize));
  surface_.DrawCircle(PixelX(x), PixelY(y), radiusPixels, outline, fill_);
  MoveTo(x, y);
}

void Canvas::Print(double x, double y, std::string_view text) {
  surface_.DrawText(PixelX(x), PixelY(y), text, foreColor_, font_);
}

double Canvas::TextWidth(std::string_view text) const {
  return surface_.MeasureText(text, font_).width * scale_.PixelSizeX();
}

double Canvas::TextHeight(std::string_view text) const {
  return surface_.MeasureText(text, font_).height * scale_.PixelSizeY();
}

}  // namespace kovarine
