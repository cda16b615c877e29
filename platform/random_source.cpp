#include "platform/random_source.h"

#include <chrono>

namespace kovarine::platform {

DefaultRandomSource::DefaultRandomSource()
    : engine_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

double DefaultRandomSource::Next() {
  // 53 random bits: every value in [0, 1) at double precision, never 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace kovarine::platform
