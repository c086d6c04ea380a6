#pragma once
// A list of handlers for one kind of happening: any number of handlers subscribe
// (and may unsubscribe with their token); a raise calls every handler subscribed
// when it began, in subscription order. Service callbacks and game events use it.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

struct Subscription {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Subscribe(Handler handler) {
    const Subscription s{_nextId++};
    _handlers.push_back({s.id, std::move(handler)});
    return s;
  }
  Subscription operator+=(Handler handler) { return Subscribe(std::move(handler)); }
  void Unsubscribe(Subscription& s) {
    std::erase_if(_handlers, [&](const Entry& e) { return e.id == s.id; });
    s = {};
  }
  // Calls every handler subscribed when the raise began, each once, from a copy:
  // a handler may subscribe or unsubscribe any handler (itself too) while it runs.
  // Those added wait for the next raise; those removed still hear this one.
  void Raise(const Args&... args) {
    const std::vector<Entry> snapshot = _handlers;
    for (const Entry& e : snapshot) e.handler(args...);
  }
  size_t subscriberCount() const { return _handlers.size(); }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
  };
  std::vector<Entry> _handlers;
  uint64_t _nextId = 1;
};

}  // namespace engine
