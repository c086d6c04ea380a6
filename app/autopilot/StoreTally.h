#pragma once
// Counts what the store did, as seen from outside: cups handed over, customers who
// left served, and the tips picked up from the piles. What it saw is kept by component
// id, never by address.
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
  std::unordered_map<uint64_t, Seen> _characters;
  std::unordered_map<uint64_t, bool> _seated;
  std::unordered_map<uint64_t, int32_t> _pileValues;
  uint64_t _sessionId = 0;
};

}  // namespace app
