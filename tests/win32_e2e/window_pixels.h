// The pixels a window shows, read back from its device context, and those of a drawing surface,
// for the end-to-end tests to look for colours in.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/color.h"
#include "platform/surface.h"
#include "platform/win32/windows_api.h"

namespace kovarine::test {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> bits;  // 0x00RRGGBB, row by row from the top

  Rgb At(int x, int y) const;
  int Count(Rgb color) const;
  bool Has(Rgb color) const { return Count(color) > 0; }
  // The pixels that are not black.
  int Lit() const;
};

// The client area of a window as it shows on its window DC (copied with BitBlt, so a window
// must be shown and uncovered for its own pixels to read back).
Pixels WindowPixels(HWND hwnd);
// Every pixel of a surface.
Pixels SurfacePixels(const platform::Surface& surface);

}  // namespace kovarine::test
