/*
 * Answers drawing in two separate ways: lines, boxes, circles and text are only appended to calls,
 * while Clear and SetPixel change pixels_. A test therefore checks shapes through the record and
 * can't find them with GetPixel. Pixels lie row by row, with (x, y) at y * width_ + x, so width_,
 * height_ and pixels_ have to change together. Clear starts a new record, and the query methods
 * return copies that stay valid after it.
 */
#include "tests/support/recording_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"

namespace kovarine::test {
namespace {

DrawCall Make(DrawCall::Kind kind, int x1, int y1, int x2, int y2, Rgb color) {
  DrawCall call;
  call.kind = kind;
  call.x1 = x1;
  call.y1 = y1;
  call.x2 = x2;
  call.y2 = y2;
  call.color = color;
  return call;
}

}  // namespace

// A zero or negative width or height gives no pixels at all, and the checks in SetPixel and
// GetPixel then turn away every position.
RecordingSurface::RecordingSurface(int width, int height, double scale)
    : width_(width), height_(height), scale_(scale),
      pixels_(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0)) {}

void RecordingSurface::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0), kBlack);
  calls.clear();
}

void RecordingSurface::ResizeKeeping(int width, int height) {
  std::vector<Rgb> kept(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0), kBlack);
  for (int y = 0; y < std::min(height, height_); ++y) {
    for (int x = 0; x < std::min(width, width_); ++x) {
      // The two indexes use different row widths. Going from 4 × 3 to 2 × 5, pixel (1, 2) moves
      // from 2 * 4 + 1 = 9 to 2 * 2 + 1 = 5. The members must keep the old size until this copy is
      // done.
      kept[static_cast<std::size_t>(y * width + x)] = pixels_[static_cast<std::size_t>(y * width_ + x)];
    }
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(kept);
}

void RecordingSurface::Clear(Rgb color) {
  // Emptied before the push, so the Clear itself is the first entry of the new record.
  calls.clear();
  calls.push_back(Make(DrawCall::Kind::Clear, 0, 0, 0, 0, color));
  for (Rgb& pixel : pixels_) pixel = color;
}

void RecordingSurface::DrawLine(int x1, int y1, int x2, int y2, const platform::Pen& pen) {
  DrawCall call = Make(DrawCall::Kind::Line, x1, y1, x2, y2, pen.color);
  call.style = pen.style;
  call.width = pen.width;
  calls.push_back(call);
}

void RecordingSurface::DrawBox(int x1, int y1, int x2, int y2, Rgb color, bool filled) {
  calls.push_back(Make(filled ? DrawCall::Kind::FilledBox : DrawCall::Kind::Box, x1, y1, x2, y2, color));
}

void RecordingSurface::DrawCircle(int cx, int cy, int radius, Rgb outline, std::optional<Rgb> fill) {
  DrawCall call = Make(DrawCall::Kind::Circle, cx, cy, radius, 0, outline);
  call.fill = fill;
  calls.push_back(call);
}

void RecordingSurface::DrawText(int x, int y, std::string_view text, Rgb color, const platform::Font& font) {
  DrawCall call = Make(DrawCall::Kind::Text, x, y, 0, 0, color);
  call.text = std::string(text);
  call.font = font;
  calls.push_back(call);
}

platform::TextSize RecordingSurface::MeasureText(std::string_view text, const platform::Font& font) const {
  // The scale is applied before rounding up: 9 points at scale 2 give ceil(13.5) = 14, not twice
  // the 7 of scale 1.
  const int narrow = static_cast<int>(std::ceil(font.points * scale_ * 0.75));
  int width = 0;
  for (std::size_t i = 0; i < Utf8Length(text); ++i) {
    // Steps by character, not by byte; one byte in UTF-8 means ASCII. At 9 points and scale 1,
    // "aé" is 7 + 14 = 21 wide. Empty text has width 0 but still a full line's height.
    const std::string_view ch = Utf8Left(text.substr(Utf8Offset(text, i)), 1);
    width += ch.size() == 1 ? narrow : 2 * narrow;
  }
  return {width, static_cast<int>(std::ceil(font.points * scale_ * 4.0 / 3.0))};
}

void RecordingSurface::SetPixel(int x, int y, Rgb color) {
  // Positions outside are ignored, as without this check x == width_ would land in the next row.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y * width_ + x)] = color;
}

Rgb RecordingSurface::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

std::vector<DrawCall> RecordingSurface::Calls(DrawCall::Kind kind) const {
  std::vector<DrawCall> out;
  for (const DrawCall& call : calls) {
    if (call.kind == kind) out.push_back(call);
  }
  return out;
}

std::vector<std::string> RecordingSurface::Texts() const {
  std::vector<std::string> out;
  for (const DrawCall& call : Calls(DrawCall::Kind::Text)) out.push_back(call.text);
  return out;
}

std::optional<DrawCall> RecordingSurface::TextCall(std::string_view text) const {
  // The first match in drawing order wins when the same text was drawn more than once.
  for (const DrawCall& call : calls) {
    if (call.kind == DrawCall::Kind::Text && call.text == text) return call;
  }
  return std::nullopt;
}

}  // namespace kovarine::test
