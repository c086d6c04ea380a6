#pragma once
// Counts what the store did, as seen from outside: cups handed over, customers who
// left served, and the tips picked up from the piles.
#include <cstdint>
#include <unordered_map>

namespace app {

class AutopilotCounters;
class StoreSight;

class StoreTally {
 public:
  void Observe(const StoreSight& sight, AutopilotCounters& counters);

 private:
  struct Seen {
    int32_t state = 0;
    bool enabled = false;
  };
  std::unordered_map<const void*, Seen> _characters;
  std::unordered_map<const void*, bool> _seated;
  std::unordered_map<const void*, int32_t> _pileValues;
  uint64_t _sessionId = 0;
};

}  // namespace app
