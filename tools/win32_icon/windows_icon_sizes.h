// The sizes of the program's Windows icon, pixels a side: the small icons at 100 % to 250 %
// (16, 20, 24, 32, 40), the large ones (32, 48, 64) and Explorer's largest view (256).
#pragma once

#include <array>

namespace kovarine::tools {

inline constexpr std::array<int, 8> kWindowsIconSizes = {16, 20, 24, 32, 40, 48, 64, 256};

}  // namespace kovarine::tools
