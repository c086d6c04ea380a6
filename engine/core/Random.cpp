#include "engine/core/Random.h"

namespace engine {

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t r;
  do {
    r = _engine();
  } while (r >= limit);
  return static_cast<int32_t>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::value() {
  // 24 bits give every float step of [0, 1], both ends included.
  return static_cast<float>(_engine() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
