// The monitor list every adapter answers Services::Monitors with, made from what the window
// system reports.
#pragma once

#include <vector>

#include "platform/services.h"

namespace kovarine::platform {

// The reported monitors as Services::Monitors promises them: each work area clipped to its
// monitor's bounds, the whole monitor where that leaves nothing; the first monitor marked primary
// first and the only one marked (the first of all when none is); one primary 1024 × 768 monitor
// at 0, 0 when nothing is reported. Monitors of no size are dropped.
std::vector<Monitor> MonitorList(const std::vector<Monitor>& reported);

}  // namespace kovarine::platform
