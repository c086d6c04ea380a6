#include "content/store/StoreInside.h"

#include "content/parts/ParticleBursts.h"
#include "content/parts/ShapeParts.h"
#include "content/store/StoreDoor.h"
#include "engine/core/World.h"
#include "engine/input/TapDispatcher.h"
#include "engine/physics/LayerMask.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Shape.h"
#include "game/cameras/CameraRevolver.h"
#include "game/cameras/StoreCamera.h"
#include "game/cameras/VirtualCameraHandler.h"
#include "game/economy/UpgradeManager.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/store/IndoorPlayerMovementController.h"
#include "game/store/MoneyPooler.h"

namespace content {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector3;

const Color kWall = Color::FromBytes(214, 96, 77);
constexpr int32_t kIgnoreRaycastLayer = 2;

void BuildIndoorPlayer(engine::World& world, const game::GameSettings& settings,
                       game::PlayerMovementCoordinator& player) {
  engine::SceneObject& body = player.sceneObject();
  auto& indoor = body.AddComponent<game::IndoorPlayerMovementController>();
  indoor.gameSettings = &settings;
  indoor.rotatedDegreesPerSecond = 720.0f;
  if (player.outsidePlayerMovementController) indoor.animators = player.outsidePlayerMovementController->animators;
  engine::SceneObject& hands = world.CreateObject("Hands", &body.transform());
  hands.transform().SetLocalPosition({0.0f, 1.1f, 0.6f});
  indoor.workerCarryLocation = &hands.transform();
  indoor.idleParticle = &AddIdleSparkle(world, body.transform(), 2.3f);
  player.indoorPlayerMovementController = &indoor;
}

void BuildMoneyBills(engine::World& world, const StoreTemplates& templates, game::PlayerMovementCoordinator& player) {
  engine::SceneObject& spawn = world.CreateObject("PlayerMoneySpawn", &player.transform());
  spawn.transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
  auto& bills = world.CreateObject("MoneyPooler").AddComponent<game::MoneyPooler>();
  bills.objectToPool = &templates.bill;
  bills.amountToPool = 12;
  bills.playerMoneySpawn = &spawn.transform();
  bills.duration = 0.45f;
  bills.firstScale = 1.0f;
  bills.finalScale = 0.4f;
}

// The store view hangs on the level-end revolver's pivot; scrolling moves the pivot
// within an anchor in the middle of the store. The anchor faces the store's back, so its
// z runs from the door to the back wall: a finger swiped up (towards smaller z) brings
// the door side up the screen, and the view follows the finger both ways.
void BuildStoreView(engine::World& world) {
  auto* revolver = world.FindObjectOfType<game::CameraRevolver>();
  auto* handler = world.FindObjectOfType<game::VirtualCameraHandler>();
  if (!revolver || !handler) return;
  engine::Transform& pivot = revolver->transform();
  engine::SceneObject& anchor = world.CreateObject("StoreViewAnchor");
  anchor.transform().SetPosition(pivot.position());
  anchor.transform().SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  pivot.SetParent(&anchor.transform());
  auto& view = pivot.sceneObject().AddComponent<game::StoreCamera>();
  // From the door (world z -11) to the back wall (-19): the whole store can be brought
  // into the middle of the screen, clear of the panels above and the buttons below.
  // The store does not grow with the island, so every bridge level scrolls as far.
  const float anchorZ = pivot.position().z;
  const float doorZ = -11.0f;
  const float backWallZ = -19.0f;
  view.minZLevels.assign(4, anchorZ - doorZ);
  view.maxZ = anchorZ - backWallZ;
  // About as far as the finger goes on a 720-pixel-high game view (the store camera's
  // lens shows 26 units up the screen, the floor foreshortened by its 45 degree tilt).
  view.sensitivity = 0.04f;
  view.SetEnabled(false);  // the handler turns it on once the blend into the store ends
  handler->storeCamera = &view;
}

}  // namespace

void BuildStoreInside(engine::World& world, const game::GameSettings& settings, const StoreTemplates& templates,
                      const StoreCounter& counter, const StoreLinks& links) {
  // Taps reach coins, crates and tanks; the trigger zones and the invisible walls let them through.
  auto& taps = world.system<engine::TapDispatcher>();
  taps.layerMask = ~engine::LayerMask::Bit(kIgnoreRaycastLayer);
  taps.triggers = engine::QueryTriggers::Ignore;

  // Low walls that stay when the shell is hidden, so the inside keeps its outline.
  AddPart(world, "StoreBackWall", ShapeKind::Box, {0.0f, 0.6f, -18.8f}, {14.0f, 1.2f, 0.4f}, kWall);
  AddPart(world, "StoreWestWall", ShapeKind::Box, {-6.8f, 0.6f, -15.0f}, {0.4f, 1.2f, 8.0f}, kWall);
  AddPart(world, "StoreEastWall", ShapeKind::Box, {6.8f, 0.6f, -15.0f}, {0.4f, 1.2f, 8.0f}, kWall);

  if (links.upgrades) {
    links.upgrades->orderManager = counter.orderManager;
    links.upgrades->customerManager = counter.customerManager;
    links.upgrades->workerManager = counter.workerManager;
  }
  BuildStoreView(world);
  if (!links.coordinator) return;
  game::PlayerMovementCoordinator& player = *links.coordinator;
  BuildIndoorPlayer(world, settings, player);
  BuildMoneyBills(world, templates, player);
  for (const char* shell : {"Store", "StoreRoof", "StoreDoor", "Awning"})
    if (engine::SceneObject* part = world.Find(shell)) player.itemsToCloseGoingInside.push_back(part);
  if (links.inStoreButtons) BuildStoreDoor(world, player, *links.inStoreButtons);
}

}  // namespace content
