#pragma once
// Test helpers for the physics suites: a fixture stepping one physics step per frame,
// builders for bodies and colliders, and a component that records trigger callbacks.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace physics_test {

// Records "Enter Player" style lines: the event and the other collider's object name.
class TriggerRecorder : public engine::Component {
 public:
  std::vector<std::string> events;
  std::vector<std::string> otherTags;
  // Runs after recording, with the event name and the other collider.
  std::function<void(const std::string&, engine::Collider&)> onEvent;

  void OnTriggerEnter(engine::Collider& other) override { Record("Enter", other); }
  void OnTriggerStay(engine::Collider& other) override { Record("Stay", other); }
  void OnTriggerExit(engine::Collider& other) override { Record("Exit", other); }

  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& e : events) n += e == line ? 1 : 0;
    return n;
  }

 private:
  void Record(const std::string& kind, engine::Collider& other) {
    events.push_back(kind + " " + other.sceneObject().name);
    otherTags.push_back(std::string(other.tag()));
    if (onEvent) onEvent(kind, other);
  }
};

class PhysicsTest : public testing_support::TestWorld {
 protected:
  PhysicsTest() { world.time().SetFixedDeltaTime(testing_support::kFrame); }

  engine::PhysicsWorld& physics() { return world.system<engine::PhysicsWorld>(); }

  engine::BoxCollider& Box(engine::SceneObject& o, engine::Vector3 size, bool trigger = false) {
    auto& c = o.AddComponent<engine::BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return c;
  }
  engine::SceneObject& StaticBox(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                                 bool trigger = false) {
    auto& o = Make(name);
    o.transform().SetPosition(position);
    Box(o, size, trigger);
    return o;
  }
  engine::SceneObject& Sphere(const std::string& name, engine::Vector3 position, float radius,
                              bool trigger = false) {
    auto& o = Make(name);
    o.transform().SetPosition(position);
    auto& c = o.AddComponent<engine::SphereCollider>();
    c.radius = radius;
    c.isTrigger = trigger;
    return o;
  }
  // A dynamic capsule 2 tall and 0.5 in radius, standing on its base at `feet`.
  engine::Rigidbody& Walker(const std::string& name, engine::Vector3 feet) {
    auto& o = Make(name);
    o.tag = "Player";
    o.transform().SetPosition(feet + engine::Vector3(0.0f, 1.0f, 0.0f));
    o.AddComponent<engine::CapsuleCollider>();
    auto& body = o.AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    body.constraints = engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY;
    return body;
  }
};

}  // namespace physics_test
