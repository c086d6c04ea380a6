#pragma once
// One game event: a Signal, under the names the game uses.

#include "engine/core/Signal.h"

namespace game {

using EventSubscription = engine::Subscription;
template <class... Args>
using GameEvent = engine::Signal<Args...>;

}  // namespace game
