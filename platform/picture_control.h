// A picture control as the core sees it: its surface, its place within its parent and its
// visibility. The adapter repaints the control from the surface when asked.
#pragma once

#include "platform/surface.h"

namespace kovarine::platform {

class PictureControl {
 public:
  virtual ~PictureControl() = default;
  virtual Surface& surface() = 0;
  virtual const Surface& surface() const = 0;
  // Left and top edge within the parent's inner area, pixels.
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // Shows the surface's present drawing on the screen at once.
  virtual void Repaint() = 0;
};

}  // namespace kovarine::platform
