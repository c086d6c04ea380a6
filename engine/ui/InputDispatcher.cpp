#include "engine/ui/InputDispatcher.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool InputDispatcher::IsPointerOverInterface() const { return world().system<UiSystem>().IsPointerOverInterface(); }

// The interface system must exist for clicks to be routed; the first dispatcher makes it.
void InputDispatcher::OnEnable() { world().system<UiSystem>(); }

}  // namespace engine
