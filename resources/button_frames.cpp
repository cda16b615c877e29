#include "resources/button_frames.h"

#include "resources/images.h"

namespace kovarine {
namespace {

void PutFrame(platform::PictureControl& button, const Image& strip, int frame, int width, int height) {
  button.Move(button.Left(), button.Top(), width, height);
  // The strip drawn shifted left by the frame's offset: the surface clips the other frames.
  button.surface().DrawImage(strip, -frame * width, 0);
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
