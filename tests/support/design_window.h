// The main window's default outer size where its frame is the design's (the fake window's, and
// the Win32 window's at 96 dpi under Wine): the 338 × 112 client area in the 4, 23, 4, 4 frame.
#pragma once

#include "platform/form.h"

namespace kovarine::test {

inline constexpr platform::Size kDesignWindow{346, 139};

}  // namespace kovarine::test
