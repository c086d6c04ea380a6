#pragma once
// An orchard scene with a zone of type Z beside the player: the player fills its
// stack with fruit of given kinds, then walks in and rests, or touches the screen.

#include <vector>

#include "content/templates/FruitTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "support/OrchardScene.h"
#include "support/PointerDriver.h"

namespace testing_support {

template <class Z>
class ZoneVisit : public OrchardScene {
 protected:
  static constexpr float kZoneZ = 10.0f;
  Z* zone = nullptr;
  PointerDriver finger{world};
  engine::Template strawberry = content::MakeFruitTemplate(game::AvailableBeverages::Strawberry);

  // Builds the zone's object; the caller sets its fields, then calls Begin().
  engine::SceneObject& MakeZone() {
    OrchardScene::SetUp();
    engine::SceneObject& o = Make("Zone");
    o.transform().SetPosition({0.0f, 0.0f, kZoneZ});
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {4.0f, 2.0f, 4.0f};
    MakePlayer({0.0f, 0.0f, 0.0f}, 0.3f);
    stack->maxCollectableFruits = 200;
    zone = &o.AddComponent<Z>();
    return o;
  }

  // Picks up fruit of these kinds, bottom first.
  std::vector<game::Fruit*> Carry(const std::vector<game::AvailableBeverages>& kinds) {
    std::vector<game::Fruit*> carried;
    for (game::AvailableBeverages kind : kinds) {
      const engine::Template& t = kind == game::AvailableBeverages::Strawberry ? strawberry : lemon;
      engine::SceneObject& o = world.Instantiate(t, player->transform().position() + engine::Vector3{0.1f, 0.3f, 0.0f},
                                                 engine::Quaternion::identity());
      Step();  // Start clears isCollectible
      auto* fruit = o.GetComponent<game::Fruit>();
      fruit->isCollectible = true;
      Step();
      carried.push_back(fruit);
    }
    return carried;
  }
  void Enter() {
    playerBody->SetPosition({0.0f, 0.0f, kZoneZ});
    Step(2);  // the overlap begins, and at rest the zone fires
  }
  int carriedCount() const { return stack->GetCollectedFruitsAmount(); }
};

}  // namespace testing_support
