/*
 * Sizes an image button and draws one strip frame on it, both at the scale read once from its
 * surface, so that control and picture agree.
 */
#include "resources/button_frames.h"

#include "platform/scale.h"
#include "resources/images.h"
#include "resources/scaled_image.h"

namespace kovarine {
namespace {

void PutFrame(platform::PictureControl& button, const Image& strip, int frame, int width, int height) {
  const double scale = button.surface().Scale();
  button.Move(button.Left(), button.Top(), platform::ScalePixels(width, scale), platform::ScalePixels(height, scale));
  // The offset is in unscaled strip pixels: frame 3 of the 42-pixel strip starts at x = 126.
  button.surface().DrawImage(ScaledPart(strip, frame * width, 0, width, height, scale), 0, 0);
  button.Repaint();
}

}  // namespace

void PutMinButton(platform::PictureControl& button, int frame) {
  PutFrame(button, MinButtonStrip(), frame, kMinButtonSize, kMinButtonSize);
}

void PutMidButton(platform::PictureControl& button, int frame) {
  PutFrame(button, MidButtonStrip(), frame, kMidButtonWidth, kMidButtonHeight);
}

}  // namespace kovarine
