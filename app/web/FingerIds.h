#pragma once
// The browser names each touch by an identifier of its own, which may be large and is
// never reused in order; the pointer input wants small finger numbers, the lowest free
// one for each new touch, as a phone numbers its fingers.

#include <cstdint>
#include <optional>
#include <vector>

namespace app {

class FingerIds {
 public:
  // The finger a new touch takes; nothing when the same identifier is already down
  // (a browser that repeats a start) or every finger is taken.
  std::optional<int32_t> Press(int64_t touchIdentifier);
  // The finger of a touch that is down; nothing for one that is not.
  std::optional<int32_t> Find(int64_t touchIdentifier) const;
  // Frees the touch's finger and says which it was.
  std::optional<int32_t> Lift(int64_t touchIdentifier);
  void Clear() { _down.clear(); }
  bool empty() const { return _down.empty(); }

  static constexpr int32_t kMaxFingers = 10;

 private:
  struct Down {
    int64_t identifier;
    int32_t finger;
  };
  std::vector<Down> _down;
};

}  // namespace app
