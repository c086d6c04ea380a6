#pragma once
// One callback of an outside service: a Signal, under the name the services use.

#include "engine/core/Signal.h"

namespace engine {

using ServiceSubscription = Subscription;
template <class... Args>
using ServiceCallback = Signal<Args...>;

}  // namespace engine
