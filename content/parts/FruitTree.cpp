/*
 * Builds a complete tree as one scene object: the trigger and TreeZone on the root, the visible
 * model below it and the hanging fruit under a separate plant node. The fruit kind picks the crown
 * colour, the fruit template and the number stored in the zone. The zone is added last because it
 * takes pointers to the model, plant node, leaves and timer bar.
 */
#include "content/parts/FruitTree.h"

#include <array>

#include "content/GameContent.h"
#include "content/parts/ShapeParts.h"
#include "content/parts/WorldTimerBar.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/view/ParticleEffect.h"
#include "game/orchard/FruitDrops.h"
#include "game/orchard/TreeZone.h"
#include "game/widgets/TimerBar.h"

namespace content {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector3;

// Where a crop hangs in the crown, on the side the camera sees.
constexpr std::array<Vector3, kCropsOnATree> kCropSpots{
    {{-0.9f, 2.9f, 1.25f}, {0.85f, 2.7f, 1.3f}, {0.0f, 3.7f, 1.2f}, {-0.45f, 3.35f, 1.45f}, {0.5f, 3.4f, 1.4f}}};
constexpr float kRegrowSeconds = 12.0f;
constexpr float kSwipeSampleSeconds = 0.1f;

// Crowns by fruit kind, so an orchard shows what it grows from afar.
Color CrownColor(game::AvailableBeverages kind) {
  // Lemonade has no case of its own and takes the default green.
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

// The position is the foot of the trunk; everything else is placed relative to it. The tree comes
// out with its crop hung and its zone set up, whether it is planted at the start or later.
engine::SceneObject& AddTree(engine::World& world, const GameContent& content, Vector3 at,
                             game::AvailableBeverages kind) {
  engine::SceneObject& zoneObject = world.CreateObject("TreeZone");
  zoneObject.transform().SetPosition(at);
  // The player stands in front of the trunk, where the crop falls.
  auto& trigger = zoneObject.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  // Centred 1.7 in front of the trunk with a depth of 2.4, the trigger covers z 0.5 to 2.9. The
  // trunk reaches only 0.35 from its axis, so it stays outside.
  trigger.center = {0.0f, 1.0f, 1.7f};
  trigger.size = {3.2f, 2.0f, 2.4f};

  engine::SceneObject& model = world.CreateObject("Tree", &zoneObject.transform());
  AddPart(world, "Trunk", ShapeKind::Cylinder, {0.0f, 1.0f, 0.0f}, {0.7f, 2.0f, 0.7f}, Color::FromBytes(122, 82, 48),
          &model.transform());
  AddPart(world, "Crown", ShapeKind::Sphere, {0.0f, 3.1f, 0.0f}, {3.2f, 2.8f, 3.2f}, CrownColor(kind),
          &model.transform());
  engine::SceneObject& plant = world.CreateObject("Plant", &model.transform());
  // The enum value is used as the index, so the templates must be stored in enum order, with one
  // for each kind planted.
  const engine::Template& fruit = content.fruitTemplates()[static_cast<size_t>(kind)];
  for (const Vector3& spot : kCropSpots) {
    // Each fruit is a copy under the plant node, which is the same node the zone receives as
    // plantTransform.
    engine::SceneObject& hanging = world.Instantiate(fruit, &plant.transform());
    hanging.transform().SetLocalPosition(spot);
    // The component is used without a null check, so every fruit template has to carry a
    // FruitDrops.
    hanging.GetComponent<game::FruitDrops>()->StartGrowing();
  }
  engine::SceneObject& leavesObject = world.CreateObject("Leaves", &model.transform());
  leavesObject.transform().SetLocalPosition({0.0f, 3.4f, 0.8f});
  auto& leaves = leavesObject.AddComponent<engine::ParticleEffect>();
  leaves.duration = 0.2f;
  leaves.burstCount = 6;
  // With no steady emission, the leaves come only from the burst of six.
  leaves.emissionRate = 0.0f;
  leaves.startLifetime = 0.8f;
  leaves.startSpeed = 2.0f;
  leaves.startSize = 0.3f;
  leaves.startColor = Color::FromBytes(96, 186, 80);

  auto& zone = zoneObject.AddComponent<game::TreeZone>();
  zone.timeToDropFruit = kSwipeSampleSeconds;
  zone.cooldown = kRegrowSeconds;
  // The crown's top is at 3.1 + 1.4 = 4.5, so the bar at 5.3 clears it. It hangs from the root
  // rather than the model, so changes to the model's transform do not reach it.
  zone.timerBar = &AddWorldTimerBar(world, zoneObject.transform(), {0.0f, 5.3f, 1.0f}, 2.6f);
  zone.fruitNumber = static_cast<int32_t>(kind);
  zone.plantTransform = &plant.transform();
  // This points into the content's own assets, so the GameContent must outlive the tree.
  zone._gameSettings = &content.assets().settings;
  zone.tree = &model;
  zone.leavesParticleSystem = &leaves;
  return zoneObject;
}

}  // namespace content
