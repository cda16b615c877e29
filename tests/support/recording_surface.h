// A surface for tests that keeps every draw call since its last Clear in pixels and colours, and
// the pixels that
// Clear, SetPixel, CopyFrom and DrawImage set. Text is measured with fixed metrics:
// an ASCII character is ceil(0.75 × points) pixels wide, any other character twice that, and a
// line is ceil(4/3 × points) pixels high (9 points: 7, 14 and 12 pixels), the points multiplied
// by the surface's scale.
#pragma once

#include <algorithm>
#include <cmath>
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
  RecordingSurface(int width, int height, double scale = 1.0);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  double Scale() const override { return scale_; }
  void Clear(Rgb color) override;
  void DrawLine(int x1, int y1, int x2, int y2, const platform::Pen& pen) override;
  void DrawBox(int x1, int y1, int x2, int y2, Rgb color, bool filled) override;
  void DrawCircle(int cx, int cy, int radius, Rgb outline, std::optional<Rgb> fill) override;
  void DrawText(int x, int y, std::string_view text, Rgb color, const platform::Font& font) override;
  platform::TextSize MeasureText(std::string_view text, const platform::Font& font) const override;
  void SetPixel(int x, int y, Rgb color) override;
  Rgb GetPixel(int x, int y) const override;

  // A new size; the pixels go black and the record is emptied.
  void Resize(int width, int height);
  // A new size keeping the pixels that fit (the new part black) and the record, as a picture
  // control's Move keeps its drawing.
  void ResizeKeeping(int width, int height);
  void SetScale(double scale) { scale_ = scale; }
  // Every pixel, row by row.
  const std::vector<Rgb>& pixels() const { return pixels_; }

  std::vector<DrawCall> calls;

  // The calls of one kind, in order; the texts drawn, in order.
  std::vector<DrawCall> Calls(DrawCall::Kind kind) const;
  std::vector<std::string> Texts() const;
  // The text call whose text equals `text`, if any.
  std::optional<DrawCall> TextCall(std::string_view text) const;

 private:
  int width_;
  int height_;
  double scale_;
  std::vector<Rgb> pixels_;
};

// A picture control over a recording surface. With a border, the surface is the inner area:
// the outer size less the border on every side. What the screen shows is kept apart, as the
// adapters keep it: Repaint shows the surface as it stands (and never runs the form's Paint);
// FakeFormHost::PaintRequest is the window system's request, which runs Paint first for a
// control that does not keep its drawing.
class FakePicture : public platform::PictureControl {
 public:
  FakePicture(int left, int top, int width, int height, int border = 0, bool keepsDrawing = true,
              double scale = 1.0)
      : left_(left), top_(top), outerWidth_(std::max(width, 0)), outerHeight_(std::max(height, 0)), border_(border),
        keepsDrawing_(keepsDrawing), surface_(std::max(width - 2 * border, 0), std::max(height - 2 * border, 0), scale) {}

  platform::Surface& surface() override { return surface_; }
  const platform::Surface& surface() const override { return surface_; }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  bool IsVisible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  // Counted always; shown unless inside this control's own Paint or designed invisible.
  void Repaint() override {
    ++repaints;
    if (!painting && everShown_) Show();
  }
  int Width() const override { return outerWidth_; }
  int Height() const override { return outerHeight_; }
  int Border() const override { return border_; }
  void Move(int left, int top, int width, int height) override {
    left_ = left;
    top_ = top;
    outerWidth_ = std::max(width, 0);
    outerHeight_ = std::max(height, 0);
    const int innerWidth = std::max(outerWidth_ - 2 * border_, 0);
    const int innerHeight = std::max(outerHeight_ - 2 * border_, 0);
    if (innerWidth != surface_.Width() || innerHeight != surface_.Height()) {
      surface_.ResizeKeeping(innerWidth, innerHeight);
    }
    ++moves;
  }
  void SetToolTip(std::string_view text) override { toolTip = std::string(text); }
  // As the adapters announce: one entry per part that changed ("name", "description", "value",
  // "state", and "focus" when the focus arrives), nothing for a call that changes nothing.
  void SetAccessible(const platform::AccessibleText& text) override {
    const platform::AccessibleChanges changes = platform::ChangesBetween(accessible, text);
    accessible = text;
    if (changes.name) announcements.emplace_back("name");
    if (changes.description) announcements.emplace_back("description");
    if (changes.value) announcements.emplace_back("value");
    if (changes.state) announcements.emplace_back("state");
    if (changes.focusGained) announcements.emplace_back("focus");
  }
  // As an adapter does when its window moves to a display of another scale: the place, the size
  // and the border in the new scale's pixels, and an empty surface.
  void ChangeScale(double from, double to) {
    const auto rescaled = [&](int pixels) { return static_cast<int>(std::lround(pixels / from * to)); };
    const int width = rescaled(Width());
    const int height = rescaled(Height());
    left_ = rescaled(left_);
    top_ = rescaled(top_);
    outerWidth_ = width;
    outerHeight_ = height;
    border_ = rescaled(border_);
    surface_.SetScale(to);
    surface_.Resize(std::max(width - 2 * border_, 0), std::max(height - 2 * border_, 0));
  }

  RecordingSurface& recording() { return surface_; }
  bool keepsDrawing() const { return keepsDrawing_; }
  // Designed invisible: the control never reaches the screen (an off-screen canvas).
  void NeverShown() { everShown_ = false; }
  bool painting = false;  // inside the form's Paint of this control (FakeFormHost::PaintRequest)
  // The surface goes to the screen as it stands.
  void Show() {
    shown_ = surface_.pixels();
    shownWidth_ = surface_.Width();
  }
  // A pixel of the screen's picture of the control (inner area) as last shown; black outside it
  // and before the first showing.
  Rgb ShownPixel(int x, int y) const {
    const int height = shownWidth_ > 0 ? static_cast<int>(shown_.size()) / shownWidth_ : 0;
    if (x < 0 || y < 0 || x >= shownWidth_ || y >= height) return Rgb{};
    return shown_[static_cast<std::size_t>(y * shownWidth_ + x)];
  }
  int repaints = 0;
  int moves = 0;
  std::string toolTip;
  platform::AccessibleText accessible;
  std::vector<std::string> announcements;

 private:
  int left_;
  int top_;
  int outerWidth_;
  int outerHeight_;
  int border_;
  bool keepsDrawing_;
  bool visible_ = true;
  bool everShown_ = true;
  RecordingSurface surface_;
  std::vector<Rgb> shown_;
  int shownWidth_ = 0;
};

}  // namespace kovarine::test
