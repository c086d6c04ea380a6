#pragma once
// The hanging-and-falling half of a fruit: grows on a tree with its solid
// collider off, then drops and lands.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class FruitDrops : public engine::Component {
 public:
  // The fruit's solid collider: off while it grows, on once it falls.
  engine::Collider* collisionCollider = nullptr;

  void Start() override;

  engine::Vector3 GetFruitPosition() const;
  void StartGrowing();
  // Lets the fruit fall where it hangs: dynamic with gravity, detached, solid.
  void Dropping();
  void AllowCollecting();

 private:
  engine::Rigidbody* body();
  engine::Rigidbody* _rigidbody = nullptr;
};

}  // namespace game
