#pragma once
// A list of callbacks an interface element calls (a button's click, a slider's
// change). Listeners are removed by the id AddListener returned. A listener may
// add or remove listeners, or invoke the event again, while it runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = int32_t;

  UiEvent() = default;
  UiEvent(const UiEvent&) = delete;
  UiEvent& operator=(const UiEvent&) = delete;

  // An empty function is not added; the id is then 0, which RemoveListener ignores.
  ListenerId AddListener(Listener listener) {
    if (!listener) return 0;
    const ListenerId id = ++_lastId;
    _entries.push_back({id, std::make_shared<Listener>(std::move(listener)), false});
    return id;
  }
  // False when no listener has this id (already removed, or never added).
  bool RemoveListener(ListenerId id) {
    for (auto& e : _entries)
      if (e.id == id && !e.removed) {
        e.removed = true;
        Compact();
        return true;
      }
    return false;
  }
  void RemoveAllListeners() {
    for (auto& e : _entries) e.removed = true;
    Compact();
  }
  int32_t listenerCount() const {
    int32_t n = 0;
    for (const auto& e : _entries) n += e.removed ? 0 : 1;
    return n;
  }

  // Calls the listeners present when the call began, in the order they were added;
  // one removed meanwhile is skipped, one added meanwhile waits for the next call.
  void Invoke(Args... args) {
    ++_invoking;
    const size_t count = _entries.size();
    for (size_t i = 0; i < count && i < _entries.size(); ++i) {
      if (_entries[i].removed) continue;
      // A copy of the pointer keeps the running listener alive even if the list grows.
      std::shared_ptr<Listener> call = _entries[i].listener;
      (*call)(args...);
    }
    --_invoking;
    Compact();
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> listener;
    bool removed;
  };
  void Compact() {
    if (_invoking > 0) return;  // indices must stay put while a call walks the list
    std::erase_if(_entries, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> _entries;
  ListenerId _lastId = 0;
  int32_t _invoking = 0;
};

}  // namespace engine
