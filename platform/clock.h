// The present local date and time, from the system clock.
#pragma once

#include "base/date.h"

namespace kovarine::platform {

Date Now();

}  // namespace kovarine::platform
