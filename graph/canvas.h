// Drawing in user coordinates on a surface, with the drawing state of a picture control: the
// text colour and font, the line style and width, the fill of circles and the pen position.
#pragma once

#include <optional>
#include <string_view>

#include "graph/canvas_scale.h"
#include "platform/surface.h"

namespace kovarine {

class Canvas {
 public:
  // Pixels as the user unit until SetScale; the control's default font (9 points), white text.
  explicit Canvas(platform::Surface& surface);

  platform::Surface& surface() { return surface_; }
  const CanvasScale& scale() const { return scale_; }
  void SetScale(const CanvasScale& scale) { scale_ = scale; }
  // Sets the coordinate system from its edges over the surface's pixels.
  void SetScale(double left, double top, double right, double bottom);

  // Clears to the colour; the pen and the text position go to the top-left corner.
  void Clear(Rgb background);

  void SetForeColor(Rgb color) { foreColor_ = color; }
  void SetFont(const platform::Font& font) { font_ = font; }
  const platform::Font& font() const { return font_; }
  void SetLineStyle(platform::LineStyle style) { lineStyle_ = style; }
  // Design pixels (1 or 2), which the surface draws as whole display pixels at its scale
  // (platform::Pen::width).
  void SetLineWidth(int designPixels) { lineWidth_ = designPixels; }
  // The fill of the circles drawn next: nothing for hollow circles.
  void SetFill(std::optional<Rgb> fill) { fill_ = fill; }

  // The pen moves to (x, y) without a mark.
  void MoveTo(double x, double y);
  // A line from the pen position to (x, y); the pen ends there.
  void LineTo(double x, double y, Rgb color);
  // A line from (x1, y1) to (x2, y2); the pen ends at (x2, y2).
  void Line(double x1, double y1, double x2, double y2, Rgb color);
  // A box over the two corners, filled or outlined, in the colour. It covers whole design pixels:
  // the right and bottom edges reach the last display pixel of the corner's design pixel (at
  // scale 2 one more than the corner's own pixel), where a line through the corner ends too.
  void Box(double x1, double y1, double x2, double y2, Rgb color, bool filled);
  // A circle around (x, y) whose radius is in horizontal user units (so it is round on the
  // screen), with the outline colour and the present fill.
  void Circle(double x, double y, double radius, Rgb outline);
  // Text in the text colour and font, its top-left corner at (x, y).
  void Print(double x, double y, std::string_view text);

  // The text's extent in user units.
  double TextWidth(std::string_view text) const;
  double TextHeight(std::string_view text) const;

  // The pixel of a user position, rounded and held within a range that fits any surface call.
  int PixelX(double x) const;
  int PixelY(double y) const;

 private:
  platform::Surface& surface_;
  CanvasScale scale_;
  Rgb foreColor_ = kWhite;
  platform::Font font_;
  platform::LineStyle lineStyle_ = platform::LineStyle::Solid;
  int lineWidth_ = 1;  // design pixels
  std::optional<Rgb> fill_;
  double penX_ = 0.0;
  double penY_ = 0.0;
};

}  // namespace kovarine
