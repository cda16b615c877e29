// A surface for tests that keeps every draw call in pixels and colours, and the pixels that
// Clear, SetPixel, CopyFrom and DrawImage set. Text is measured with fixed metrics:
// an ASCII character is ceil(0.75 × points) pixels wide, any other character twice that, and a
// line is ceil(4/3 × points) pixels high (9 points: 7, 14 and 12 pixels).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/picture_control.h"

namespace kovarine::test {

struct DrawCall {
  enum class Kind { Clear, Line, Box, FilledBox, Circle, Text };
  Kind kind = Kind::Clear;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line and box ends; circle centre and radius in x2
  Rgb color;                            // line, outline, fill of a box, text
  std::optional<Rgb> fill;              // circles
  platform::LineStyle style = platform::LineStyle::Solid;
  int width = 1;
  std::string text;
  platform::Font font;
};

class RecordingSurface : public platform::Surface {
 public:
  RecordingSurface(int width, int height);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Clear(Rgb color) override;
  void DrawLine(int x1, int y1, int x2, int y2, const platform::Pen& pen) override;
  void DrawBox(int x1, int y1, int x2, int y2, Rgb color, bool filled) override;
  void DrawCircle(int cx, int cy, int radius, Rgb outline, std::optional<Rgb> fill) override;
  void DrawText(int x, int y, std::string_view text, Rgb color, const platform::Font& font) override;
  platform::TextSize MeasureText(std::string_view text, const platform::Font& font) const override;
  void SetPixel(int x, int y, Rgb color) override;
  Rgb GetPixel(int x, int y) const override;

  std::vector<DrawCall> calls;

  // The calls of one kind, in order; the texts drawn, in order.
  std::vector<DrawCall> Calls(DrawCall::Kind kind) const;
  std::vector<std::string> Texts() const;
  // The text call whose text equals `text`, if any.
  std::optional<DrawCall> TextCall(std::string_view text) const;

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

// A picture control over a recording surface.
class FakePicture : public platform::PictureControl {
 public:
  FakePicture(int left, int top, int width, int height) : left_(left), top_(top), surface_(width, height) {}

  platform::Surface& surface() override { return surface_; }
  const platform::Surface& surface() const override { return surface_; }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  bool IsVisible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void Repaint() override { ++repaints; }

  RecordingSurface& recording() { return surface_; }
  int repaints = 0;

 private:
  int left_;
  int top_;
  bool visible_ = true;
  RecordingSurface surface_;
};

}  // namespace kovarine::test
