#pragma once
// Objects made once and handed out again and again: a pooled object is free while
// its scene object is inactive. The pools of cups, bills, customers and coins hand out
// the first free one among the first `amountToPool` made.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace game {

namespace pool_detail {
inline const engine::SceneObject& ObjectOf(const engine::SceneObject& object) { return object; }
inline const engine::SceneObject& ObjectOf(const engine::Component& component) { return component.sceneObject(); }
}  // namespace pool_detail

// The first free object among the first `amountToPool` of `pooled` (missing ones
// skipped), or none.
template <class T>
T* FirstFree(const std::vector<T*>& pooled, int32_t amountToPool) {
  const size_t searched = std::min(pooled.size(), static_cast<size_t>(std::max(amountToPool, 0)));
  for (size_t i = 0; i < searched; ++i)
    if (T* item = pooled[i]; item && !pool_detail::ObjectOf(*item).activeSelf()) return item;
  return nullptr;
}

}  // namespace game
