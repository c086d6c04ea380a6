#pragma once
// A seedable uniform random source. The mapping from the generator's bits to
// ranges is our own, so a seed gives the same numbers with every standard library.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : _engine(seed) {}
  void Seed(uint64_t seed) { _engine.seed(seed); }

  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  float value();

 private:
  std::mt19937_64 _engine;
};

}  // namespace engine
