/*
 * Keeps a short list pairing the touches that are down with finger numbers, searched from the
 * front.
 */
#include "app/web/FingerIds.h"

#include <algorithm>

namespace app {

std::optional<int32_t> FingerIds::Press(int64_t touchIdentifier) {
  if (Find(touchIdentifier)) return std::nullopt;
  // With fingers 0 and 2 down, 1 is the first one free and is returned; with 0 to 9 taken the loop
  // runs out.
  for (int32_t finger = 0; finger < kMaxFingers; ++finger) {
    const bool taken = std::any_of(_down.begin(), _down.end(), [finger](const Down& d) { return d.finger == finger; });
    if (taken) continue;
    _down.push_back({touchIdentifier, finger});
    return finger;
  }
  return std::nullopt;
}

std::optional<int32_t> FingerIds::Find(int64_t touchIdentifier) const {
  for (const Down& d : _down)
    if (d.identifier == touchIdentifier) return d.finger;
  return std::nullopt;
}

std::optional<int32_t> FingerIds::Lift(int64_t touchIdentifier) {
  for (auto it = _down.begin(); it != _down.end(); ++it) {
    if (it->identifier != touchIdentifier) continue;
    const int32_t finger = it->finger;
    _down.erase(it);
    return finger;
  }
  return std::nullopt;
}

}  // namespace app
