// The user coordinate system of a picture control: a linear map from user units (months, days,
// minutes) to the control's pixels, x to the right and y downwards.
#pragma once

namespace kovarine {

struct CanvasScale {
  // The left and top edges in user units, held in single precision; width and height are
  // computed from those stored values (right − left, bottom − top).
  float left = 0.0F;
  float top = 0.0F;
  float width = 1.0F;
  float height = 1.0F;
  int pixelWidth = 0;   // the control's size in pixels
  int pixelHeight = 0;

  // One user unit per pixel, origin at the top left.
  static CanvasScale Pixels(int pixelWidth, int pixelHeight);
  // The system whose edges are left, top, right and bottom, over pixelWidth × pixelHeight pixels.
  static CanvasScale FromEdges(double left, double top, double right, double bottom, int pixelWidth,
                               int pixelHeight);

  // Pixel position of a user position (fractional); user position of a pixel position.
  double ToPixelX(double x) const;
  double ToPixelY(double y) const;
  double FromPixelX(double px) const;
  double FromPixelY(double py) const;
  // The size of one pixel in user units (0 for a control without pixels).
  double PixelSizeX() const;
  double PixelSizeY() const;
};

}  // namespace kovarine
