/*
 * Copies the window's placement into the settings and then saves them; the settings keep the new
 * values even if saving fails.
 */
#include "settings/closing_capture.h"

#include "base/rounding.h"
#include "settings/settings_writer.h"

namespace kovarine {
namespace {

void StorePixels(std::int32_t& field, double pixels) {
  if (const auto rounded = RoundToInt32(pixels)) field = *rounded;
}

}  // namespace

Status CloseCapture(Settings& settings, std::string_view settingsPath,
                    const WindowPlacement& placement) {
  // Tested before the first assignment, so without a path the caller's settings stay untouched.
  if (settingsPath.empty()) return kDone;
  settings.State = placement.state;
  StorePixels(settings.Left, placement.left);
  StorePixels(settings.Top, placement.top);
  StorePixels(settings.Width, placement.width);
  StorePixels(settings.Height, placement.height);
  return PutPara(settings, settingsPath);
}

}  // namespace kovarine
