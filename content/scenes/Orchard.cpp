#include "content/scenes/Orchard.h"

#include <algorithm>
#include <array>

#include "content/GameContent.h"
#include "content/parts/ShapeParts.h"
#include "content/parts/WorldTimerBar.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/ParticleEffect.h"
#include "game/core/AvailableBeverages.h"
#include "game/orchard/FruitDrops.h"
#include "game/orchard/FruitPooler.h"
#include "game/orchard/TreeZone.h"
#include "game/widgets/TimerBar.h"

namespace content {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector3;

// Where a crop hangs in the crown, on the side the camera sees.
constexpr std::array<Vector3, 5> kCropSpots{
    {{-0.9f, 2.9f, 1.25f}, {0.85f, 2.7f, 1.3f}, {0.0f, 3.7f, 1.2f}, {-0.45f, 3.35f, 1.45f}, {0.5f, 3.4f, 1.4f}}};
constexpr float kRegrowSeconds = 12.0f;
constexpr float kSwipeSampleSeconds = 0.1f;

// Crowns by fruit kind, so an orchard shows what it grows from afar.
Color CrownColor(game::AvailableBeverages kind) {
  switch (kind) {
    case game::AvailableBeverages::Strawberry:
      return Color::FromBytes(62, 142, 88);
    case game::AvailableBeverages::OrangeJuice:
      return Color::FromBytes(46, 124, 60);
    default:
      return Color::FromBytes(76, 160, 72);
  }
}

}  // namespace

engine::SceneObject& AddTree(engine::World& world, const GameContent& content, Vector3 at, game::AvailableBeverages kind) {
  engine::SceneObject& zoneObject = world.CreateObject("TreeZone");
  zoneObject.transform().SetPosition(at);
  // The player stands in front of the trunk, where the crop falls.
  auto& trigger = zoneObject.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  trigger.center = {0.0f, 1.0f, 1.7f};
  trigger.size = {3.2f, 2.0f, 2.4f};

  engine::SceneObject& model = world.CreateObject("Tree", &zoneObject.transform());
  AddPart(world, "Trunk", ShapeKind::Cylinder, {0.0f, 1.0f, 0.0f}, {0.7f, 2.0f, 0.7f}, Color::FromBytes(122, 82, 48),
          &model.transform());
  AddPart(world, "Crown", ShapeKind::Sphere, {0.0f, 3.1f, 0.0f}, {3.2f, 2.8f, 3.2f}, CrownColor(kind),
          &model.transform());
  engine::SceneObject& plant = world.CreateObject("Plant", &model.transform());
  const engine::Template& fruit = content.fruitTemplates()[static_cast<size_t>(kind)];
  for (const Vector3& spot : kCropSpots) {
    engine::SceneObject& hanging = world.Instantiate(fruit, &plant.transform());
    hanging.transform().SetLocalPosition(spot);
    hanging.GetComponent<game::FruitDrops>()->StartGrowing();
  }
  engine::SceneObject& leavesObject = world.CreateObject("Leaves", &model.transform());
  leavesObject.transform().SetLocalPosition({0.0f, 3.4f, 0.8f});
  auto& leaves = leavesObject.AddComponent<engine::ParticleEffect>();
  leaves.duration = 0.2f;
  leaves.burstCount = 6;
  leaves.emissionRate = 0.0f;
  leaves.startLifetime = 0.8f;
  leaves.startSpeed = 2.0f;
  leaves.startSize = 0.3f;
  leaves.startColor = Color::FromBytes(96, 186, 80);

  auto& zone = zoneObject.AddComponent<game::TreeZone>();
  zone.timeToDropFruit = kSwipeSampleSeconds;
  zone.cooldown = kRegrowSeconds;
  zone.timerBar = &AddWorldTimerBar(world, zoneObject.transform(), {0.0f, 5.3f, 1.0f}, 2.6f);
  zone.fruitNumber = static_cast<int32_t>(kind);
  zone.plantTransform = &plant.transform();
  zone._gameSettings = &content.assets().settings;
  zone.tree = &model;
  zone.leavesParticleSystem = &leaves;
  return zoneObject;
}

int32_t FruitPoolSize(const GameContent& content, int32_t fruitOnTreesOfOneKind) {
  const game::GameSettings& s = content.assets().settings;
  int32_t stack = 0;
  for (const auto& row : s.stackUpgrade) stack = std::max(stack, row.stackLimit);
  int32_t basket = 0;
  for (const auto* table : {&s.lemonadeLevels, &s.strawberryLevelTable, &s.orangeJuiceLevels})
    for (const auto& row : *table) basket = std::max(basket, row.storageSize);
  // What the pool never takes back: a crop on every tree, the biggest stack (with
  // what flies off it to the sell box) and the biggest basket (with what flies into
  // it). Fruit left lying have no bound: with room for a fallen crop under every
  // tree as well, a fruit stays where it lies until more than that are left about.
  // The first crop is the scene's own fruit, not the pool's.
  const int32_t held = fruitOnTreesOfOneKind + stack + basket;
  return held + fruitOnTreesOfOneKind;
}

void BuildOrchard(engine::World& world, const GameContent& content, const std::vector<Vector3>& startTrees,
                  int32_t mostTreesOfOneKind) {
  engine::SceneObject& poolObject = world.CreateObject("FruitPooler");
  auto& pool = poolObject.AddComponent<game::FruitPooler>();
  for (const engine::Template& t : content.fruitTemplates()) pool.fruitsList.push_back(&t);
  pool.poolSize = FruitPoolSize(content, mostTreesOfOneKind * static_cast<int32_t>(kCropSpots.size()));
  for (const Vector3& at : startTrees) AddTree(world, content, at, game::AvailableBeverages::Lemonade);
}

}  // namespace content
