// The no-data message that both graphs show for a period without records.
#pragma once

#include "graph/canvas.h"

namespace kovarine {

inline constexpr std::string_view kNoDataText = "表示情報はありません";

// Prints the message in red, 11 points bold, centred on the whole view panel (pixels); the
// panel's font goes back to 9 points and its text colour stays red.
void NoDataView(Canvas& view);

}  // namespace kovarine
