// A picture control over a GdiSurface for programs without windows (the Windows report's
// pictures): a place within its parent and a visibility flag, whose Repaint does nothing.
#pragma once

#include "platform/picture_control.h"
#include "platform/win32/gdi_surface.h"

namespace kovarine::report {

class GdiPicture final : public platform::PictureControl {
 public:
  // A visible control at (left, top) of its parent, with a black surface of width × height pixels
  // at the scale.
  GdiPicture(int left, int top, int width, int height, double scale)
      : surface_(width, height, scale), left_(left), top_(top) {}

  platform::Surface& surface() override { return surface_; }
  const platform::Surface& surface() const override { return surface_; }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  bool IsVisible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void Repaint() override {}

 private:
  platform::GdiSurface surface_;
  int left_;
  int top_;
  bool visible_ = true;
};

}  // namespace kovarine::report
