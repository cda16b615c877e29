// How the design's pixels become a display's pixels. The design is laid out in pixels at 96 dots
// per inch (15 twips each); a display of d dots per inch has a scale of d / 96 display pixels
// per design pixel (1.25 at 120, 1.5 at 144, 2 at 192).
#pragma once

#include <algorithm>
#include <cmath>

namespace kovarine::platform {

// A place or size of the design in display pixels: rounded to the nearest, halves away from 0.
inline int ScalePixels(int designPixels, double scale) {
  return static_cast<int>(std::lround(static_cast<double>(designPixels) * scale));
}

// The width of a line of the design in display pixels: whole pixels, never less than one, so
// that a line of one design pixel is as crisp at 1.25 as at 1 and two pixels wide at 1.5 and 2.
inline int ScaleLineWidth(int designPixels, double scale) {
  return std::max(1, ScalePixels(designPixels, scale));
}

}  // namespace kovarine::platform
