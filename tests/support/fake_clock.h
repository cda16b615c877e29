// A clock for the forms' tests: the present is what the test last set.
#pragma once

#include "platform/clock.h"

namespace kovarine::test {

class FakeClock final : public platform::Clock {
 public:
  explicit FakeClock(Date start) : present(start) {}
  Date Now() override { return present; }
  Date present;
};

}  // namespace kovarine::test
