#pragma once
// A callback for later (an ad's reward, say) that reaches its component only if
// the component still exists then: the scene may have been replaced meanwhile.

#include <cstdint>
#include <functional>

#include "engine/core/World.h"

namespace game {

template <class T, class Action>
std::function<void()> WhileAlive(T& component, Action action) {
  engine::World* world = &component.world();
  const uint64_t id = component.instanceId();
  return [world, id, action] {
    if (auto* alive = dynamic_cast<T*>(world->FindComponentById(id))) action(*alive);
  };
}

}  // namespace game
