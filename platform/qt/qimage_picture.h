// A picture control over a QImageSurface for programs without windows: a place within its
// parent and a visibility flag, whose Repaint does nothing.
#pragma once

#include <algorithm>

#include "platform/picture_control.h"
#include "platform/qt/qimage_surface.h"

namespace kovarine::platform {

class QImagePicture final : public PictureControl {
 public:
  // A visible control at (left, top) of its parent, with a black surface of width × height pixels
  // at the scale.
  QImagePicture(int left, int top, int width, int height, double scale = 1.0)
      : surface_(width, height, scale), left_(left), top_(top) {}

  Surface& surface() override { return surface_; }
  const Surface& surface() const override { return surface_; }
  const QImageSurface& imageSurface() const { return surface_; }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  bool IsVisible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void Repaint() override {}
  // Without a border the outer size is the surface's; what was drawn stays where it fits.
  void Move(int left, int top, int width, int height) override {
    left_ = left;
    top_ = top;
    if (width == surface_.Width() && height == surface_.Height()) return;
    QImageSurface resized(width, height, surface_.Scale());
    resized.CopyFrom(surface_, 0, 0, std::min(width, surface_.Width()), std::min(height, surface_.Height()), 0, 0);
    surface_ = resized;
  }

 private:
  QImageSurface surface_;
  int left_;
  int top_;
  bool visible_ = true;
};

}  // namespace kovarine::platform
