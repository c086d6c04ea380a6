/*
 * Builds everything the player can open on the island and registers it with one
 * ExplorationManager. For each zone of the layout it makes the hidden tree or flower patch first,
 * then the unlock point that refers to it. Then come the two bridges and the dock, each with a
 * deck, a barrier, a counter and a shine, which go into parallel lists of the manager. The dock
 * also gets the boat and the level's exit, and each crossing gets a camera view if a camera
 * handler is given. The order of zones and crossings in these lists follows the layout, so
 * changing it changes which entry an index means.
 */
#include "content/island/ExplorationArea.h"

#include <string>

#include "content/GameContent.h"
#include "content/ObjectNames.h"
#include "content/island/IslandLayout.h"
#include "content/parts/FruitTree.h"
#include "content/parts/ShapeParts.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/cameras/VirtualCamera.h"
#include "engine/view/Animator.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Shape.h"
#include "game/cameras/VirtualCameraHandler.h"
#include "game/core/FinishLine.h"
#include "game/orchard/ExplorationManager.h"
#include "game/orchard/Flowers.h"
#include "game/orchard/NewTree.h"

namespace content {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector3;

// Given to the barrier's root object, which carries the collider.
constexpr int32_t kIgnoreRaycastLayer = 2;  // taps go through to what the player sees
// Used for both the visible pad and its trigger, so the player pays exactly where the pad is
// drawn.
constexpr float kPadSize = 2.8f;
// The player stands in front of a tree (towards the camera) to shake it, so pays there too.
constexpr float kTreeStandOffset = 1.7f;
// Shared by the manager's bridge appearance and the shine's duration, which keeps the two equally
// long.
constexpr float kBridgeAppearance = 1.2f;
const Color kWood = Color::FromBytes(158, 112, 70);
const Color kDarkWood = Color::FromBytes(112, 76, 46);
const Color kBarrier = Color::FromBytes(232, 80, 60);
const Color kShine = Color::FromBytes(255, 236, 140);
// The views of a crossing look at it as the outdoor camera does: from the north, high up.
const engine::Quaternion kViewRotation = engine::Quaternion::Euler(45.0f, 180.0f, 0.0f);
// Equal height and distance match the 45 degree pitch of kViewRotation, so the view is centred on
// its target: for a deck centre at z = 10 the camera stands at z = 38, 28 higher. Changing one of
// the two values or the angle moves the crossing off centre.
constexpr Vector3 kViewOffset{0.0f, 28.0f, 28.0f};
constexpr float kViewLens = 12.0f;

// Relies on AddPart putting a Shape on the object, since the result of GetComponent is used
// without a check. The part keeps a scale of one, and the font size alone sets how large the text
// is.
engine::Shape& AddLabel(engine::World& world, const char* name, Vector3 at, float fontSize, engine::Transform& parent) {
  engine::SceneObject& o = AddPart(world, name, ShapeKind::Label, at, Vector3::one(), Color::white(), &parent);
  auto& label = *o.GetComponent<engine::Shape>();
  label.fontSize = fontSize;
  return label;
}

// A patch of flowers with a treasure chest that grows out of it when it opens.
engine::SceneObject& BuildFlowerPatch(engine::World& world, Vector3 at) {
  engine::SceneObject& patch = world.CreateObject("FlowerPatch");
  // Trees get their tag in BuildExplorationArea; a patch gets its own here.
  patch.tag = "Flowers";
  patch.transform().SetPosition(at);
  AddPart(world, "Bed", ShapeKind::Box, {0.0f, 0.03f, 0.0f}, {3.0f, 0.04f, 2.4f}, Color::FromBytes(104, 164, 70),
          &patch.transform());
  const Color petals[] = {Color::FromBytes(244, 110, 160), Color::FromBytes(255, 214, 80), Color::FromBytes(190, 120, 240),
                          Color::FromBytes(255, 255, 255), Color::FromBytes(250, 140, 90)};
  const Vector3 spots[] = {{-1.0f, 0.0f, -0.6f}, {0.9f, 0.0f, -0.7f}, {-0.2f, 0.0f, 0.8f}, {1.1f, 0.0f, 0.6f},
                           {-1.1f, 0.0f, 0.7f}};
  // Spots and petals are matched by index, so a new spot needs a colour too. A stem is 0.6 high
  // and the bloom is centred at 0.65, so it sits on the tip.
  for (size_t i = 0; i < std::size(spots); ++i) {
    AddPart(world, "Stem", ShapeKind::Cylinder, spots[i] + Vector3{0.0f, 0.3f, 0.0f}, {0.08f, 0.6f, 0.08f},
            Color::FromBytes(70, 140, 60), &patch.transform());
    AddPart(world, "Bloom", ShapeKind::Sphere, spots[i] + Vector3{0.0f, 0.65f, 0.0f}, {0.45f, 0.45f, 0.45f}, petals[i],
            &patch.transform());
  }
  // Box and lid share this parent, so moving, scaling or switching it affects the whole chest.
  engine::SceneObject& chest = world.CreateObject("Chest", &patch.transform());
  chest.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  AddPart(world, "ChestBox", ShapeKind::Box, {0.0f, 0.35f, 0.0f}, {1.2f, 0.7f, 0.8f}, Color::FromBytes(150, 96, 48),
          &chest.transform());
  AddPart(world, "ChestLid", ShapeKind::Box, {0.0f, 0.8f, 0.0f}, {1.25f, 0.25f, 0.85f}, Color::FromBytes(212, 170, 60),
          &chest.transform());
  chest.AddComponent<engine::Animator>();
  // Separate from the patch's own hidden state: when the patch is shown, the flowers appear but
  // the chest stays away until it is switched on itself.
  chest.SetActive(false);
  // Attached to the patch and not to the chest, so the label can show while the chest is inactive.
  engine::Shape& bonus = AddLabel(world, "BonusLabel", {0.0f, 2.0f, 0.0f}, 0.8f, patch.transform());
  bonus.color = Color::FromBytes(255, 230, 90);

  auto& flowers = patch.AddComponent<game::Flowers>();
  flowers.chest = &chest;
  flowers.chestSpawningTime = 0.35f;
  flowers.bonusLabel = &bonus;
  flowers.moneyCountToTween = 6;
  return patch;
}

// The point the player pays at: a pale pad, a sketch of what it opens and the price.
game::NewTree& BuildUnlockPoint(engine::World& world, const GameContent& content, const LockedZoneSpot& spot,
                                engine::SceneObject& opens) {
  // A tree at z = 10 gets its point at z = 11.7, while flowers are paid for on the spot itself.
  // The pad reaches 1.4 from its centre, so it ends 0.3 short of the middle of the trunk.
  const Vector3 at = spot.kind == ZoneKind::Tree ? spot.at + Vector3{0.0f, 0.0f, kTreeStandOffset} : spot.at;
  engine::SceneObject& point = world.CreateObject("UnlockPoint");
  point.transform().SetPosition(at);
  AddPart(world, "Pad", ShapeKind::Box, {0.0f, 0.04f, 0.0f}, {kPadSize, 0.04f, kPadSize}, Color(1.0f, 1.0f, 1.0f, 0.55f),
          &point.transform());
  if (spot.kind == ZoneKind::Tree) {
    // The offset is taken back here, so the sketch stands where the tree will appear and not on
    // the pad.
    AddPart(world, "Sapling", ShapeKind::Cylinder, {0.0f, 0.3f, -kTreeStandOffset}, {0.18f, 0.6f, 0.18f},
            Color(0.48f, 0.32f, 0.19f, 0.7f), &point.transform());
    AddPart(world, "SaplingLeaves", ShapeKind::Sphere, {0.0f, 0.75f, -kTreeStandOffset}, {0.7f, 0.7f, 0.7f},
            Color(0.3f, 0.63f, 0.28f, 0.7f), &point.transform());
  } else {
    AddPart(world, "Bud", ShapeKind::Sphere, {0.0f, 0.35f, 0.0f}, {0.5f, 0.5f, 0.5f}, Color(0.96f, 0.43f, 0.63f, 0.8f),
            &point.transform());
  }
  auto& trigger = point.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  // With a height of 2 around y = 1, the trigger stands on the ground.
  trigger.center = {0.0f, 1.0f, 0.0f};
  trigger.size = {kPadSize, 2.0f, kPadSize};

  auto& zone = point.AddComponent<game::NewTree>();
  // Holds whatever the zone opens, so for a flower zone this is the patch and not a tree.
  zone.treeToSpawn = &opens;
  zone.gameSettings = &content.assets().settings;
  // Every zone is given the cost for 0 here, whatever its place in the list.
  zone.cost = game::ExplorationManager::ZoneCost(content.assets().settings, 0);
  // The four rates must stay in rising order for each boost to pay faster than the one before: 1,
  // 2, 5, then 10 coins.
  zone.coinPerFrame = 1;
  zone.boostedCoinPerFrame = 2;
  zone.bigBoostedCoinPerFrame = 5;
  zone.veryBigBoostedCoinPerFrame = 10;
  zone.priceLabel = &AddLabel(world, "PriceLabel", {0.0f, 1.6f, 0.0f}, 0.75f, point.transform());
  return zone;
}

engine::ParticleEffect& AddShine(engine::World& world, const Crossing& crossing, engine::Transform& parent) {
  // From the far end of the crossing the sparkles travel towards the player.
  const GroundRect& d = crossing.deck;
  // A crossing runs along z or x and can start at either end, which gives four cases. With a deck
  // from z = 10 to 20 that starts at its low end, the far end is z = 20 and the yaw 0; started at
  // the high end, it is z = 10 and 180.
  const bool alongZ = d.runsAlongZ();
  const Vector3 farEnd = alongZ ? Vector3{d.centre().x, 0.6f, crossing.startsAtLowEnd ? d.maxZ : d.minZ}
                                : Vector3{crossing.startsAtLowEnd ? d.maxX : d.minX, 0.6f, d.centre().z};
  engine::SceneObject& anchor = world.CreateObject("ShineAnchor", &parent);
  // A position in the world, although the anchor is a child of the deck, whose origin is the
  // deck's centre. Setting it as a local position would add that centre twice.
  anchor.transform().SetPosition(farEnd);
  // The yaw points from the near end to the far end: 0 is towards +z and 90 towards +x.
  const float yaw = alongZ ? (crossing.startsAtLowEnd ? 0.0f : 180.0f) : (crossing.startsAtLowEnd ? 90.0f : -90.0f);
  anchor.transform().SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
  // Sits at the anchor's origin and takes over its direction, so the direction of the crossing has
  // to be worked out only once.
  engine::SceneObject& shineObject = world.CreateObject("Shine", &anchor.transform());
  auto& shine = shineObject.AddComponent<engine::ParticleEffect>();
  shine.duration = kBridgeAppearance;
  shine.emissionRate = 40.0f;
  shine.burstCount = 12;
  shine.startLifetime = 0.9f;
  shine.startSpeed = 1.5f;
  shine.startSize = 0.45f;
  shine.startColor = kShine;
  return shine;
}

// What BuildCrossing hands back for the manager's lists. The pointers own nothing; the objects
// belong to the world.
struct BuiltCrossing {
  engine::SceneObject* deck = nullptr;
  engine::SceneObject* blocker = nullptr;
  engine::Shape* counter = nullptr;
  engine::ParticleEffect* shine = nullptr;
  Vector3 viewAt;
};

// A deck of planks with rails, faded out until it opens, and the barrier at its near end.
BuiltCrossing BuildCrossing(engine::World& world, const char* name, const Crossing& crossing) {
  const GroundRect& d = crossing.deck;
  const bool alongZ = d.runsAlongZ();
  engine::SceneObject& root = world.CreateObject(name);
  root.transform().SetPosition(d.centre());
  // Width and depth are already measured along x and z, so the deck needs no case for its
  // direction, unlike the rails and posts.
  AddPart(world, "Deck", ShapeKind::Box, {0.0f, 0.0f, 0.0f}, {d.width(), 0.08f, d.depth()}, kWood, &root.transform());
  // Length is measured in the walking direction and across at right angles to it, so the code
  // below can treat both directions alike.
  const float length = alongZ ? d.depth() : d.width();
  const float across = alongZ ? d.width() : d.depth();
  // Half of the deck's breadth to either side puts the rails on its edges.
  for (float side : {-0.5f, 0.5f}) {
    const Vector3 railAt = alongZ ? Vector3{side * across, 0.7f, 0.0f} : Vector3{0.0f, 0.7f, side * across};
    const Vector3 railSize = alongZ ? Vector3{0.15f, 0.12f, length} : Vector3{length, 0.12f, 0.15f};
    AddPart(world, "Rail", ShapeKind::Box, railAt, railSize, kDarkWood, &root.transform());
    // Five posts a side, at -0.5, -0.25, 0, 0.25 and 0.5 of the length; a deck 12 long has them at
    // -6, -3, 0, 3 and 6. The limit lies a little above 0.5 so that the last one is included.
    for (float f = -0.5f; f <= 0.51f; f += 0.25f) {
      const Vector3 postAt = alongZ ? Vector3{side * across, 0.35f, f * length} : Vector3{f * length, 0.35f, side * across};
      AddPart(world, "Post", ShapeKind::Box, postAt, {0.18f, 0.7f, 0.18f}, kDarkWood, &root.transform());
    }
  }

  // On the shore before the deck, which is water until the crossing opens.
  const Vector3 nearEnd = alongZ ? Vector3{d.centre().x, 0.0f, crossing.startsAtLowEnd ? d.minZ - 0.4f : d.maxZ + 0.4f}
                                 : Vector3{crossing.startsAtLowEnd ? d.minX - 0.4f : d.maxX + 0.4f, 0.0f, d.centre().z};
  // A root object and not a child of the deck, so the barrier can be shown while the deck is
  // hidden, and the other way round.
  engine::SceneObject& blocker = world.CreateObject("Blocker");
  blocker.layer = kIgnoreRaycastLayer;
  blocker.transform().SetPosition(nearEnd);
  // 0.4 broader than the deck, 0.2 on each side, so the bars reach past its edges.
  const Vector3 barSize = alongZ ? Vector3{across + 0.4f, 0.25f, 0.3f} : Vector3{0.3f, 0.25f, across + 0.4f};
  AddPart(world, "BarTop", ShapeKind::Box, {0.0f, 1.0f, 0.0f}, barSize, kBarrier, &blocker.transform());
  AddPart(world, "BarLow", ShapeKind::Box, {0.0f, 0.5f, 0.0f}, barSize, Color::white(), &blocker.transform());
  auto& wall = blocker.AddComponent<engine::BoxCollider>();
  wall.center = {0.0f, 1.0f, 0.0f};
  // For a deck beginning at z = 10 the barrier stands at 9.6, and its 0.6 thickness covers 9.3 to
  // 9.9. It blocks the way just before the deck, where the shore walls leave an opening.
  wall.size = alongZ ? Vector3{across + 0.4f, 2.0f, 0.6f} : Vector3{0.6f, 2.0f, across + 0.4f};
  // A child of the barrier, so the counter goes when the barrier is switched off.
  engine::Shape& counter = AddLabel(world, "Counter", {0.0f, 2.0f, 0.0f}, 0.9f, blocker.transform());
  return {&root, &blocker, &counter, &AddShine(world, crossing, root.transform()), d.centre()};
}

// The level's finish line at the end of the pier, and the boat that waits there.
void BuildDockExit(engine::World& world, const Crossing& dock, engine::Transform& pier) {
  // The end point lies 1.5 inside the far end of the pier, on its centre line, and places both the
  // boat and the exit.
  const GroundRect& d = dock.deck;
  const bool alongZ = d.runsAlongZ();
  const Vector3 end = alongZ ? Vector3{d.centre().x, 0.0f, dock.startsAtLowEnd ? d.maxZ - 1.5f : d.minZ + 1.5f}
                             : Vector3{dock.startsAtLowEnd ? d.maxX - 1.5f : d.minX + 1.5f, 0.0f, d.centre().z};
  // The boat belongs to the pier, so it is shown and hidden with it.
  engine::SceneObject& boat = world.CreateObject("Boat", &pier);
  boat.transform().SetPosition(end + (alongZ ? Vector3{d.width() * 0.5f + 1.6f, 0.0f, 0.0f}
                                             : Vector3{0.0f, 0.0f, d.depth() * 0.5f + 1.6f}));
  AddPart(world, "Hull", ShapeKind::Box, {0.0f, 0.2f, 0.0f}, {1.8f, 0.7f, 4.2f}, Color::FromBytes(240, 240, 236),
          &boat.transform());
  AddPart(world, "Cabin", ShapeKind::Box, {0.0f, 0.9f, -0.4f}, {1.2f, 0.8f, 1.4f}, Color::FromBytes(64, 120, 200),
          &boat.transform());

  // Unlike the boat, the exit is a root object, and hiding the pier does not hide it. What keeps
  // the player from it before then is the barrier at the near end.
  engine::SceneObject& exit = world.CreateObject(content::names::kLevelExit);
  exit.transform().SetPosition(end);
  auto& trigger = exit.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  // As broad as the pier, so nobody can walk past it. With a length of 2.5 around the end point,
  // it covers the pier from 2.75 to 0.25 before its far end.
  trigger.size = alongZ ? Vector3{d.width(), 2.0f, 2.5f} : Vector3{2.5f, 2.0f, d.depth()};
  exit.AddComponent<game::FinishLine>();
}

// Appends to the cameras the handler already has, so the index of a view depends on what was added
// before and on the order of the calls.
void AddView(engine::World& world, game::VirtualCameraHandler& handler, Vector3 at) {
  engine::SceneObject& view = world.CreateObject("CrossingView");
  view.transform().SetPosition(at + kViewOffset);
  view.transform().SetRotation(kViewRotation);
  auto& camera = view.AddComponent<engine::VirtualCamera>();
  camera.orthographicSize = kViewLens;
  handler.virtualCameras.push_back(&camera);
}

}  // namespace

// Returns the manager with its lists filled. It expects two bridges and a dock in the layout and
// passes links.dropZone on as it is, null included.
game::ExplorationManager& BuildExplorationArea(engine::World& world, const GameContent& content,
                                               const IslandLayout& layout, const ExplorationLinks& links) {
  engine::SceneObject& managerObject = world.CreateObject("ExplorationManager");
  auto& manager = managerObject.AddComponent<game::ExplorationManager>();
  manager.neededTreeZoneForBridge = layout.neededTreeZoneForBridge;
  manager.durationForBridgeAppearance = kBridgeAppearance;
  manager.dropZone = links.dropZone;
  manager.gameSettings = &content.assets().settings;

  // The locked zones end up in the same order as the layout's zones.
  for (const LockedZoneSpot& spot : layout.zones) {
    engine::SceneObject* opens = nullptr;
    if (spot.kind == ZoneKind::Tree) {
      opens = &AddTree(world, content, spot.at, spot.fruit);
      opens->tag = "Tree";
    } else {
      opens = &BuildFlowerPatch(world, spot.at);
    }
    // Hidden only after it is complete; the unlock point keeps the reference with which it can be
    // shown later.
    opens->SetActive(false);
    manager.lockedZones.push_back(&BuildUnlockPoint(world, content, spot, *opens));
  }

  // Entries in braces are evaluated from left to right, so the order is fixed: 0 and 1 are the
  // bridges and 2 is the dock, which the code below relies on.
  const BuiltCrossing crossings[] = {BuildCrossing(world, "FirstBridge", layout.bridges[0]),
                                     BuildCrossing(world, "SecondBridge", layout.bridges[1]),
                                     BuildCrossing(world, "Dock", layout.dock)};
  // All four lists grow together, so one index means the same crossing in each of them. Skipping
  // an entry in one list would pair a deck with another crossing's barrier.
  for (const BuiltCrossing& c : crossings) {
    manager.bridges.push_back(c.deck);
    manager.bridgeShines.push_back(c.shine);
    manager.blockers.push_back(c.blocker);
    manager.counters.push_back(c.counter);
  }
  // The dock shows a word where the bridges have a counter; its label is in the manager's list all
  // the same.
  crossings[2].counter->text = "DOCK";
  BuildDockExit(world, layout.dock, crossings[2].deck->transform());
  // Without a camera handler the area is complete but has no views. The views are added in the
  // order of the crossings: first bridge, second bridge, dock.
  if (links.cameras)
    for (const BuiltCrossing& c : crossings) AddView(world, *links.cameras, c.viewAt);
  return manager;
}

}  // namespace content
