// The drawing surface of a picture control, in the display's pixels: a backing bitmap that keeps
// what is drawn on it, from which the window repaints the control. (0, 0) is the top-left pixel;
// x grows to the right and y downwards. Drawing outside the surface is clipped.
#pragma once

#include <optional>
#include <string_view>

#include "platform/color.h"
#include "platform/image.h"

namespace kovarine::platform {

enum class LineStyle { Solid, Dotted };

struct Pen {
  Rgb color;
  LineStyle style = LineStyle::Solid;
  int width = 1;  // design pixels (1 or 2): drawn ScaleLineWidth(width, Scale()) display pixels wide
};

// The user-interface font of the platform at a size in points, drawn at the surface's
// 96 × Scale() dots per inch.
struct Font {
  double points = 9.0;
  bool bold = false;
  friend bool operator==(const Font&, const Font&) = default;
};

struct TextSize {
  int width = 0;   // pixels
  int height = 0;  // pixels: the line height of the font
};

class Surface {
 public:
  virtual ~Surface() = default;

  virtual int Width() const = 0;   // pixels
  virtual int Height() const = 0;  // pixels
  // Display pixels per design pixel (platform/scale.h), as the window the surface belongs to has
  // it: 1 at 96 dots per inch.
  virtual double Scale() const { return 1.0; }

  virtual void Clear(Rgb color) = 0;
  // A line from (x1, y1) to (x2, y2), both end points included. A pen w = ScaleLineWidth(width,
  // Scale()) pixels wide covers the w × w pixels from each point of the line rightwards and
  // downwards: a horizontal line at y covers rows y to y + w − 1 and columns x1 to x2 + w − 1, as a
  // box over (x1, y) and (x2 + w − 1, y + w − 1) does, so that lines and boxes of whole design pixels
  // share one pixel grid at every scale. A pen of one design pixel ends square, a wider one round.
  // A dotted line is the platform's standard dotted pen of one pixel, its dots and gaps scaled as
  // its width is.
  virtual void DrawLine(int x1, int y1, int x2, int y2, const Pen& pen) = 0;
  // The box whose opposite corners are (x1, y1) and (x2, y2), both included: filled with the
  // colour, or its outline of one design pixel (ScaleLineWidth(1, Scale()) pixels, inside the box).
  virtual void DrawBox(int x1, int y1, int x2, int y2, Rgb color, bool filled) = 0;
  // A circle of `radius` pixels around (cx, cy): an outline of one design pixel (w =
  // ScaleLineWidth(1, Scale()) pixels), filled inside when a fill colour is given. As a line's pen
  // covers its points, the circle stands around the w × w pixels from (cx, cy) rightwards and
  // downwards: it reaches from cx − radius to cx + radius + w − 1 across, and likewise down.
  virtual void DrawCircle(int cx, int cy, int radius, Rgb outline, std::optional<Rgb> fill) = 0;
  // UTF-8 text whose top-left corner is (x, y).
  virtual void DrawText(int x, int y, std::string_view text, Rgb color, const Font& font) = 0;
  virtual TextSize MeasureText(std::string_view text, const Font& font) const = 0;

  virtual void SetPixel(int x, int y, Rgb color) = 0;
  // The pixel's colour; black outside the surface.
  virtual Rgb GetPixel(int x, int y) const = 0;

  // Copies the width × height pixels at (sourceX, sourceY) of source to (x, y) of this surface.
  virtual void CopyFrom(const Surface& source, int sourceX, int sourceY, int width, int height, int x, int y);
  // Draws the image with its top-left corner at (x, y); transparent pixels leave the surface as it is.
  virtual void DrawImage(const Image& image, int x, int y);
};

}  // namespace kovarine::platform
