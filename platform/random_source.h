// Uniform random numbers for the version dialog's animation; tests inject a seeded source.
#pragma once

#include <cstdint>
#include <random>

namespace kovarine::platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform value in [0, 1).
  virtual double Next() = 0;
};

// A Mersenne twister, seeded from the clock unless a seed is given.
class DefaultRandomSource final : public RandomSource {
 public:
  DefaultRandomSource();
  explicit DefaultRandomSource(std::uint64_t seed) : engine_(seed) {}
  double Next() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace kovarine::platform
