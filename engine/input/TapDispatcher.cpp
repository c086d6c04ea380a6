#include "engine/input/TapDispatcher.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/view/Camera.h"

namespace engine {

TapDispatcher::TapDispatcher(World& world) : WorldSystem(world) {}

Collider* TapDispatcher::ColliderUnderPointer() const {
  const PointerInput* input = world().findSystem<PointerInput>();
  if (!input || !input->pointerPresent()) return nullptr;
  const Camera* camera = Camera::main(world());
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(input->mousePosition());
  const auto hit = world().system<PhysicsWorld>().Raycast(ray, maxDistance, layerMask, triggers);
  return hit && hit->collider && hit->collider->isActiveAndEnabled() ? hit->collider : nullptr;
}

void TapDispatcher::Send(SceneObject& object, void (Component::*hook)()) {
  // A handler may disable or destroy its neighbours; destruction waits for the
  // frame end, so the snapshot stays valid and each one is checked before its call.
  const std::vector<Component*> targets = object.GetComponents<Component>();
  for (Component* c : targets)
    if (!object.isDestroying() && c->isActiveAndEnabled()) (c->*hook)();
}

void TapDispatcher::OnInput() {
  const PointerInput* input = world().findSystem<PointerInput>();
  Collider* under = ColliderUnderPointer();
  _hovered = under;

  // Taken before any handler runs, since handlers may destroy what is hit.
  SceneObject* underObject = under ? &under->sceneObject() : nullptr;

  if (input && input->GetMouseButtonDown(0)) {
    _pressedColliderId = under ? under->instanceId() : 0;
    _pressedObjectId = underObject ? underObject->instanceId() : 0;
    if (underObject) Send(*underObject, &Component::OnPointerDown);
  }
  if (underObject && !underObject->isDestroying()) Send(*underObject, &Component::OnPointerOver);
  if (input && input->GetMouseButtonUp(0) && _pressedObjectId) {
    SceneObject* pressedObject = world().FindObjectById(_pressedObjectId);
    const bool overSame = under && under == pressed();
    Release();
    if (pressedObject) {
      Send(*pressedObject, &Component::OnPointerUp);
      if (overSame) Send(*pressedObject, &Component::OnTap);
    }
  }
  if (input && !input->GetMouseButton(0) && !input->GetMouseButtonUp(0)) Release();
}

Collider* TapDispatcher::pressed() const {
  // Ids, not addresses: a new collider may live where a removed one did.
  Component* c = _pressedColliderId ? world().FindComponentById(_pressedColliderId) : nullptr;
  return c && !c->isBeingDestroyed() ? dynamic_cast<Collider*>(c) : nullptr;
}

void TapDispatcher::Release() {
  _pressedColliderId = 0;
  _pressedObjectId = 0;
}

void TapDispatcher::OnObjectDestroyed(SceneObject& object) {
  if (_pressedObjectId == object.instanceId()) Release();
  if (_hovered && &_hovered->sceneObject() == &object) _hovered = nullptr;
}

}  // namespace engine
