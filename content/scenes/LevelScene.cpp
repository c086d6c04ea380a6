/*
 * Builds a level's whole scene and wires its parts into one SessionManager. The session is created
 * early and filled in as the builders return their results. Their order follows what they need
 * from each other: the tanks go to the counter and the tutorial, the drop zone to the tutorial and
 * the exploration area, and the HUD's containers to the store's inside and the furniture shop. The
 * camera handler is looked up in the world by type, so whatever creates it must run before the
 * exploration area is built.
 */
#include "content/scenes/LevelScene.h"

#include "content/GameContent.h"
#include "content/economy/Investor.h"
#include "content/island/ExplorationArea.h"
#include "content/island/IslandGround.h"
#include "content/island/IslandLayout.h"
#include "content/orchard/DropZoneArea.h"
#include "content/orchard/SellZoneArea.h"
#include "content/parts/SceneBasics.h"
#include "content/parts/ShapeParts.h"
#include "content/scenes/FurnitureShopWindow.h"
#include "content/scenes/Hud.h"
#include "content/scenes/Outdoors.h"
#include "content/scenes/ScreenEffects.h"
#include "content/scenes/Tutorial.h"
#include "content/store/StoreCounter.h"
#include "content/store/StoreFurniture.h"
#include "content/store/StoreInside.h"
#include "content/store/StoreTanks.h"
#include "content/store/StoreUpgradePoints.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/view/Camera.h"
#include "engine/view/Shape.h"
#include "game/cameras/VirtualCameraHandler.h"
#include "game/core/HighScoreManager.h"
#include "game/economy/AchievementManagerSingleton.h"
#include "game/economy/FurnitureManager.h"
#include "game/economy/UpgradeManager.h"
#include "game/orchard/ExplorationManager.h"
#include "game/orchard/WaterCaustic.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/session/SessionManager.h"
#include "game/ui/UIManager.h"

namespace content {

namespace {

// Passes no parent to AddPart, so positions given here are in world space.
engine::SceneObject& AddBox(engine::World& world, const char* name, engine::Vector3 position, engine::Vector3 size,
                            engine::Color color) {
  return AddPart(world, name, engine::ShapeKind::Box, position, size, color);
}

void AddScenery(engine::World& world, const IslandLayout& island) {
  // The sea around the islands, lit by the sun, then the islands of the level's layout.
  engine::SceneObject& sea =
      AddBox(world, "Sea", {0.0f, -1.2f, 30.0f}, {160.0f, 1.0f, 200.0f}, engine::Color::FromBytes(64, 164, 214));
  // AddPart has already put the Shape on the sea, which is why GetComponent can find it here.
  sea.AddComponent<game::WaterCaustic>().waterRenderer = sea.GetComponent<engine::Shape>();
  BuildIslandGround(world, island);

  // The store at the south end, its door towards the orchard.
  AddBox(world, "Store", {0.0f, 2.0f, -15.0f}, {14.0f, 4.0f, 8.0f}, engine::Color::FromBytes(214, 96, 77));
  // Heights are those of the centres: the store at 2 with a height of 4 reaches up to 4, and the
  // roof at 4.3 with a height of 0.6 starts right there.
  AddBox(world, "StoreRoof", {0.0f, 4.3f, -15.0f}, {15.0f, 0.6f, 9.0f}, engine::Color::FromBytes(246, 196, 140));
  // The store's front is at z -11, from its centre at -15 plus half its depth of 8. The door, 0.1
  // thick and centred at -10.95, stands directly on that face, and so does the awning, which
  // reaches from -11 to -9.6.
  AddBox(world, "StoreDoor", {0.0f, 1.2f, -10.95f}, {2.6f, 2.4f, 0.1f}, engine::Color::FromBytes(96, 60, 40));
  AddBox(world, "Awning", {0.0f, 3.2f, -10.3f}, {9.0f, 0.3f, 1.4f}, engine::Color::FromBytes(255, 214, 90));
}

}  // namespace

// The level number only picks the island layout, which is then passed to the scenery, the outdoors
// and the exploration area. Nothing else built here receives it.
void BuildLevelScene(engine::World& world, const GameContent& content, int32_t uniqueLevel) {
  engine::Camera& camera = AddMainCamera(world);
  AddMainLight(world);

  const IslandLayout& island = LayoutOfLevel(uniqueLevel);
  AddScenery(world, island);

  engine::SceneObject& sessionObject = world.CreateObject("SessionManager");
  auto& highScore = sessionObject.AddComponent<game::HighScoreManager>();
  auto& session = sessionObject.AddComponent<game::SessionManager>();
  // This and the assignments below store addresses of settings and templates reached through
  // content, so content has to outlive the session.
  sessionObject.AddComponent<game::AchievementManagerSingleton>().achievementSettings = &content.assets().achievements;
  session.persistentManagerRootPrefab = &content.bootTemplate();
  session.eventSystemPrefab = &content.eventSystemTemplate();
  session.highScoreManager = &highScore;
  session.gameSettings = &content.assets().settings;

  const Outdoors outdoors = BuildOutdoors(world, content, island);
  session.joystickPlayerMovementController = outdoors.movement;
  session.playerMovementCoordinator = outdoors.coordinator;
  session.revolverCamera = outdoors.revolver;
  session.upgradeManager = outdoors.upgrades;

  const StoreTanks tanks = BuildStoreTanks(world, content.cupTemplates());
  const DropZoneArea drop = BuildDropZoneArea(world, content.assets().settings);
  BuildSellZoneArea(world);
  const StoreCounter counter = BuildStoreCounter(world, content.storeTemplates(), tanks);
  session.customerManager = counter.customerManager;
  session.workerManager = counter.workerManager;

  // The HUD gets the same upgrade manager as the session and the store's inside, so all of them
  // work on one set of upgrades.
  const Hud hud = BuildHud(world, outdoors.upgrades);
  session.levelProgressUI = hud.levelProgress;
  session.currencyUI = hud.currency;
  session.uiManager = hud.uiManager;
  BuildStoreInside(world, content.assets().settings, content.storeTemplates(), counter,
                   {outdoors.coordinator, outdoors.upgrades, hud.inStoreButtons});
  session.confettiHandler = &BuildConfetti(world, camera.transform());
  BuildWelcomeBoard(world, camera.transform());
  BuildLevelCurtains(world);
  session.tutorialManager = &BuildTutorial(world, hud, {&session, tanks.tanks[0], drop.dropZone});

  // What coins buy in the store: the upgrade points' panels and the furniture shop.
  if (hud.uiManager && hud.uiManager->upgradeButtonsUIController)
    BuildStoreUpgradePoints(world, content.assets().settings, tanks, *hud.uiManager->upgradeButtonsUIController);
  // The furniture has to exist before the shop window, which makes its rows from this manager's
  // list.
  game::FurnitureManager& furniture = BuildStoreFurniture(world, content.storeTemplates().workerCrate);
  session.furnitureManager = &furniture;
  // The shop needs both HUD containers, one for the opener and one for the window. If either is
  // null, no shop is built and the backdrop stays null.
  engine::SceneObject* shopBackdrop =
      hud.inStoreButtons && hud.inStoreWindows
          ? &BuildFurnitureShopWindow(world, *hud.inStoreButtons, *hud.inStoreWindows, furniture)
          : nullptr;

  // The zones to open, the bridges and the dock with the level's exit. The last
  // piece bought in the shop can open the dock: its view is not dimmed.
  session.explorationManager = &BuildExplorationArea(
      world, content, island, {drop.dropZone, &session, world.FindObjectOfType<game::VirtualCameraHandler>()});
  // Set after both builders have run, since it joins the shop's backdrop to the exploration
  // manager; it is null when there is no shop window.
  session.explorationManager->wholeBackground = shopBackdrop;
  BuildInvestor(world);
}

}  // namespace content
