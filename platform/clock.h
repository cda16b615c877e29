// The present local date and time, from the system clock.
#pragma once

#include "base/date.h"

namespace kovarine::platform {

Date Now();

// The present as a form asks for it again and again; tests set it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date Now() = 0;
};

// The system clock (Now above).
Clock& SystemClock();

}  // namespace kovarine::platform
