/*
 * Maps user units to pixels and back by linear scaling from the left and top edges. Both
 * directions use the same stored floats, and a zero span or a control without pixels gives a fixed
 * result instead of a division by zero.
 */
#include "graph/canvas_scale.h"

namespace kovarine {

CanvasScale CanvasScale::Pixels(int pixelWidth, int pixelHeight) {
  return FromEdges(0, 0, pixelWidth, pixelHeight, pixelWidth, pixelHeight);
}

CanvasScale CanvasScale::FromEdges(double left, double top, double right, double bottom, int pixelWidth,
                                   int pixelHeight) {
  CanvasScale scale;
  scale.left = static_cast<float>(left);
  scale.top = static_cast<float>(top);
  // Measured from the rounded left edge, so the right edge maps to pixelWidth as closely as a
  // float width allows.
  scale.width = static_cast<float>(right - static_cast<double>(scale.left));
  scale.height = static_cast<float>(bottom - static_cast<double>(scale.top));
  scale.pixelWidth = pixelWidth;
  scale.pixelHeight = pixelHeight;
  return scale;
}

double CanvasScale::ToPixelX(double x) const {
  if (width == 0.0F) return 0.0;
  // With left −2, width 16 and 320 pixels, x = 6 gives 8 × 320 / 16 = 160.
  return (x - static_cast<double>(left)) * pixelWidth / static_cast<double>(width);
}

double CanvasScale::ToPixelY(double y) const {
  if (height == 0.0F) return 0.0;
  return (y - static_cast<double>(top)) * pixelHeight / static_cast<double>(height);
}

double CanvasScale::FromPixelX(double px) const {
  // Without pixels, every position falls back to the left edge.
  if (pixelWidth <= 0) return static_cast<double>(left);
  return static_cast<double>(left) + px * static_cast<double>(width) / pixelWidth;
}

double CanvasScale::FromPixelY(double py) const {
  if (pixelHeight <= 0) return static_cast<double>(top);
  return static_cast<double>(top) + py * static_cast<double>(height) / pixelHeight;
}

double CanvasScale::PixelSizeX() const {
  return pixelWidth <= 0 ? 0.0 : static_cast<double>(width) / pixelWidth;
}

double CanvasScale::PixelSizeY() const {
  return pixelHeight <= 0 ? 0.0 : static_cast<double>(height) / pixelHeight;
}

}  // namespace kovarine
