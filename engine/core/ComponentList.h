#pragma once
// The components that override one frame hook (FixedUpdate, Update or
// LateUpdate), kept in creation order: by object, then by component within the
// object. The World walks these lists instead of every object, so a component that
// overrides no hook costs nothing per frame. Removal during a walk leaves a hole
// that the next quiet moment closes; additions during a walk join after it.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class ComponentList {
 public:
  struct Key {
    uint64_t object;
    uint64_t component;
    auto operator<=>(const Key&) const = default;
  };

  void Insert(Component* c, Key key) {
    if (_walking > 0) {
      _deferred.push_back({key, c});
      return;
    }
    auto at = std::upper_bound(_items.begin(), _items.end(), key, [](const Key& k, const Entry& e) { return k < e.key; });
    _items.insert(at, {key, c});
  }

  void Remove(const Component* c, Key key) {
    auto at = std::lower_bound(_items.begin(), _items.end(), key, [](const Entry& e, const Key& k) { return e.key < k; });
    if (at != _items.end() && at->key == key && at->component == c) {
      at->component = nullptr;
      ++_holes;
    }
    std::erase_if(_deferred, [c](const Entry& e) { return e.component == c; });
    if (_walking == 0) Tidy();
  }

  template <class F>
  void ForEach(F&& f) {
    ++_walking;
    const size_t n = _items.size();
    for (size_t i = 0; i < n; ++i)
      if (Component* c = _items[i].component) f(*c);
    --_walking;
    if (_walking == 0) Tidy();
  }

  void Clear() {
    _items.clear();
    _deferred.clear();
    _holes = 0;
  }
  size_t size() const { return _items.size() - _holes + _deferred.size(); }

 private:
  struct Entry {
    Key key;
    Component* component;
  };
  void Tidy() {
    if (_holes > 0 && _holes * 4 >= _items.size()) {
      std::erase_if(_items, [](const Entry& e) { return e.component == nullptr; });
      _holes = 0;
    }
    if (!_deferred.empty()) {
      std::vector<Entry> later;
      later.swap(_deferred);
      for (const Entry& e : later) Insert(e.component, e.key);
    }
  }

  std::vector<Entry> _items;  // sorted by key; a null component is a hole
  std::vector<Entry> _deferred;
  size_t _holes = 0;
  int _walking = 0;
};

}  // namespace engine
