#pragma once
// Counts how many of its instances are alive: a local of a routine body, to see
// that the routine's frame was freed (and freed once).

namespace testing_support {

struct LiveCounter {
  explicit LiveCounter(int* count) : _count(count) { ++*_count; }
  ~LiveCounter() { --*_count; }
  LiveCounter(const LiveCounter&) = delete;
  LiveCounter& operator=(const LiveCounter&) = delete;
  int* _count;
};

}  // namespace testing_support
