/*
 * Charges the time between calls to the acting goal and wipes every goal's tally whenever the
 * progress figure changes.
 */
#include "app/autopilot/GoalWatch.h"

#include <algorithm>

namespace app {

std::optional<std::size_t> GoalWatch::Watch(std::optional<std::size_t> acting, double progress, double now) {
  // The first call and a clock that steps back both add nothing.
  const double dt = _lastNow ? std::max(0.0, now - *_lastNow) : 0.0;
  _lastNow = now;
  if (!_progress || progress != *_progress) {
    _progress = progress;
    std::fill(_acted.begin(), _acted.end(), 0.0);
    return std::nullopt;
  }
  if (!acting || *acting + 1 >= _acted.size()) return std::nullopt;  // the last goal only waits
  double& acted = _acted[*acting];
  acted += dt;
  if (acted < kNoProgressSeconds) return std::nullopt;
  acted = 0.0;
  return acting;
}

}  // namespace app
