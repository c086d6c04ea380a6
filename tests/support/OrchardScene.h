#pragma once
// A small outdoor scene for orchard tests: a player body with its pick-up trigger,
// stack base and stack-full sign, and fruit made from the game's own templates.

#include <vector>

#include "content/templates/FruitTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/orchard/FruitDrops.h"
#include "support/TestWorld.h"

namespace testing_support {

class OrchardScene : public TestWorld {
 protected:
  engine::Template lemon = content::MakeFruitTemplate(game::AvailableBeverages::Lemonade);
  engine::SceneObject* player = nullptr;
  engine::Rigidbody* playerBody = nullptr;
  engine::SceneObject* stackBase = nullptr;
  engine::SceneObject* sign = nullptr;
  game::FruitCollectionController* stack = nullptr;

  void SetUp() override { world.time().SetFixedDeltaTime(kFrame); }

  // The player at `at`, its pick-up trigger reaching `reach` around it.
  void MakePlayer(engine::Vector3 at = {}, float reach = 1.5f) {
    player = &Make("Player");
    player->tag = "Player";
    player->transform().SetPosition(at);
    playerBody = &player->AddComponent<engine::Rigidbody>();
    playerBody->useGravity = false;
    auto& capsule = player->AddComponent<engine::CapsuleCollider>();
    capsule.center = {0.0f, 1.0f, 0.0f};
    auto& trigger = player->AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = reach;
    stackBase = &Make("StackLocation", &player->transform());
    stackBase->transform().SetLocalPosition({0.0f, 1.2f, 0.6f});
    sign = &Make("StackFull", &stackBase->transform());
    sign->SetActive(false);
    stack = &player->AddComponent<game::FruitCollectionController>();
    stack->stackLocation = &stackBase->transform();
    stack->differenceBetweenFruits = {0.0f, 0.6f, 0.0f};
    stack->maxIndicator = sign;
  }

  // A fruit lying at `at`, collectible or not.
  game::Fruit& FruitAt(engine::Vector3 at, bool collectible = true) {
    engine::SceneObject& o = world.Instantiate(lemon, at, engine::Quaternion::identity());
    auto* fruit = o.GetComponent<game::Fruit>();
    auto* body = o.GetComponent<engine::Rigidbody>();
    body->isKinematic = false;
    body->useGravity = true;
    Step();  // Start clears isCollectible
    fruit->isCollectible = collectible;
    return *fruit;
  }
};

}  // namespace testing_support
