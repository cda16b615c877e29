// The controls the graphs draw on: the view panel picView (pixels), the graph canvas picGraf
// inside it, and the position-option button, which only the monthly graph shows.
#pragma once

#include <string>
#include <vector>

#include "platform/picture_control.h"

namespace kovarine {

struct ViewPanel {
  platform::PictureControl& picView;
  platform::PictureControl& picGraf;
  platform::PictureControl& picPosOption;
  // The texts the last view printed on picView, top to bottom, as printed (blanks included):
  // the title, then the figures' lines or the no-data message.
  std::vector<std::string> texts{};
};

// The view panel's fonts: 9 points for the text lines, 11 points bold for titles and the
// no-data message.
inline constexpr platform::Font kViewFont{9.0, false};
inline constexpr platform::Font kTitleFont{11.0, true};

}  // namespace kovarine
