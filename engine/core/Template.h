#pragma once
// A template: a builder that makes an object tree with its components and their
// values, like a prefab. Its root's component types are declared by construction,
// so a template can be asked what its root carries without building it.
//
//   auto coin = Template::Make<TipCoin, BoxCollider>("Coin", [](SceneObject& root, TipCoin& coin, BoxCollider& box) {
//     box.isTrigger = true;
//   });

#include <algorithm>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Template {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  Template() = default;
  Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

  // A template whose root carries the components Ts..., added in that order before
  // build runs with the new root and references to them.
  template <class... Ts, class F>
  static Template Make(std::string name, F build) {
    Template t;
    t._name = std::move(name);
    t._rootTypes = {std::type_index(typeid(Ts))...};
    t._build = [build = std::move(build)](SceneObject& root) mutable {
      std::tuple<Ts&...> parts{root.AddComponent<Ts>()...};
      std::apply([&](Ts&... c) { build(root, c...); }, parts);
    };
    return t;
  }

  const std::string& name() const { return _name; }
  bool valid() const { return static_cast<bool>(_build); }
  // True when the template's root is declared to carry a component of exactly type T.
  template <class T>
  bool RootCarries() const {
    return std::find(_rootTypes.begin(), _rootTypes.end(), std::type_index(typeid(T))) != _rootTypes.end();
  }
  void Build(SceneObject& root) const {
    if (_build) _build(root);
  }

 private:
  std::string _name;
  Builder _build;
  std::vector<std::type_index> _rootTypes;
};

}  // namespace engine
