// The sunken border the Qt pictures draw in the manner of the Windows client edge, for the picture
// widgets and for the report's picture of the view panel: two design pixels on each side, scaled.
#pragma once

#include "platform/scale.h"

namespace kovarine::platform {

inline int PictureBorder(double scale) { return ScalePixels(2, scale); }

}  // namespace kovarine::platform
