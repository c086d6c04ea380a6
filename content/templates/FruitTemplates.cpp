/*
 * Builds the object template for one kind of fruit. A lookup picks the name, colour and diameter,
 * and the setup callback given to Template::Make writes them into the components named as its type
 * arguments. The callback captures the kind and the look by value, so it stays valid after
 * MakeFruitTemplate returns.
 */
#include "content/templates/FruitTemplates.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/view/Shape.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/FruitDrops.h"

namespace content {

namespace {

struct FruitLook {
  const char* name;
  engine::Color color;
  float diameter;
};

FruitLook LookOf(game::AvailableBeverages kind) {
  switch (kind) {
    case game::AvailableBeverages::Strawberry:
      return {"Strawberry", engine::Color::FromBytes(222, 44, 58), 0.5f};
    case game::AvailableBeverages::OrangeJuice:
      return {"Orange", engine::Color::FromBytes(250, 146, 30), 0.6f};
    // Lemonade leaves the switch for the lemon look below. A kind with no case of its own would
    // land there too and look like a lemon.
    case game::AvailableBeverages::Lemonade:
      break;
  }
  return {"Lemon", engine::Color::FromBytes(250, 222, 60), 0.55f};
}

}  // namespace

engine::Template MakeFruitTemplate(game::AvailableBeverages kind) {
  const FruitLook look = LookOf(kind);
  return engine::Template::Make<engine::Rigidbody, engine::SphereCollider, game::Fruit, game::FruitDrops,
                                engine::Shape>(
      look.name, [kind, look](engine::SceneObject& root, engine::Rigidbody& body, engine::SphereCollider& sphere,
                              game::Fruit& fruit, game::FruitDrops& drops, engine::Shape& shape) {
        root.tag = "Fruit";
        body.isKinematic = true;
        body.useGravity = false;
        body.drag = 0.5f;
        // Collider and shape take their size from the same diameter, so they stay matched: 0.6 for
        // an orange gives a radius of 0.3.
        sphere.radius = look.diameter * 0.5f;
        fruit.targetBeverage = kind;
        drops.collisionCollider = &sphere;
        shape.kind = engine::ShapeKind::Sphere;
        shape.size = engine::Vector3::one() * look.diameter;
        shape.color = look.color;
        // A leaf on top, so a fruit reads as a fruit and not as a ball.
        engine::SceneObject& leaf = root.world().CreateObject("Leaf", &root.transform());
        // Half the diameter up from the centre is the top of the sphere, 0.25 for a strawberry.
        leaf.transform().SetLocalPosition({0.0f, look.diameter * 0.5f, 0.0f});
        leaf.transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
        leaf.AddComponent<engine::Shape>(engine::ShapeKind::Box, engine::Vector3{0.22f, 0.06f, 0.12f},
                                         engine::Color::FromBytes(70, 150, 60));
      });
}

}  // namespace content
