#pragma once
// One game event: a Signal, under the names the game uses.

#include "engine/core/Signal.h"

namespace game {

using EventSubscription = engine::Subscription;
// Subscriptions to several game events that end together.
using EventSubscriptions = engine::SubscriptionSet;
template <class... Args>
using GameEvent = engine::Signal<Args...>;

}  // namespace game
