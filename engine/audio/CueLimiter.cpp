/*
 * Decides from a queue of accepted times per cue, oldest first; refused plays are not recorded, so
 * they never prolong the limit.
 */
#include "engine/audio/CueLimiter.h"

namespace engine {

bool CueLimiter::Allow(const std::string& cue, double now) {
  std::deque<double>& times = _recent[cue];
  while (!times.empty() && now - times.front() >= _moment) times.pop_front();
  if (static_cast<int>(times.size()) >= _perMoment) return false;
  times.push_back(now);
  return true;
}

}  // namespace engine
