#include "content/scenes/LevelScene.h"

#include "content/GameContent.h"
#include "content/scenes/Hud.h"
#include "content/scenes/SceneBasics.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/view/Shape.h"
#include "game/core/HighScoreManager.h"
#include "game/core/NewLevel.h"
#include "game/core/SessionManager.h"

namespace content {

namespace {

engine::SceneObject& AddBox(engine::World& world, const char* name, engine::Vector3 position, engine::Vector3 size,
                            engine::Color color) {
  engine::SceneObject& o = world.CreateObject(name);
  o.transform().SetPosition(position);
  auto& shape = o.AddComponent<engine::Shape>();
  shape.kind = engine::ShapeKind::Box;
  shape.size = size;
  shape.color = color;
  return o;
}

}  // namespace

void BuildLevelScene(engine::World& world, const GameContent& content, int32_t uniqueLevel) {
  AddMainCamera(world);
  AddMainLight(world);

  // The island and the store on it; each unique level tints its sand a little differently.
  const float tint = 0.04f * static_cast<float>(uniqueLevel - 1);
  AddBox(world, "Island", {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 80.0f}, {0.93f - tint, 0.84f, 0.58f + tint});
  AddBox(world, "Store", {0.0f, 2.5f, -10.0f}, {16.0f, 5.0f, 10.0f}, engine::Color::FromBytes(214, 96, 77));

  engine::SceneObject& sessionObject = world.CreateObject("SessionManager");
  auto& highScore = sessionObject.AddComponent<game::HighScoreManager>();
  auto& session = sessionObject.AddComponent<game::SessionManager>();
  session.persistentManagerRootPrefab = &content.bootTemplate();
  session.eventSystemPrefab = &content.eventSystemTemplate();
  session.highScoreManager = &highScore;
  session.gameSettings = &content.assets().settings;
  const Hud hud = BuildHud(world);
  session.levelProgressUI = hud.levelProgress;
  session.currencyUI = hud.currency;

  // The level's exit, at the far end of the island where the dock will stand.
  engine::SceneObject& exit = AddBox(world, "LevelExit", {0.0f, 0.5f, 36.0f}, {6.0f, 1.0f, 4.0f},
                                     engine::Color::FromBytes(120, 84, 52));
  auto& trigger = exit.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = {6.0f, 2.0f, 4.0f};
  exit.AddComponent<game::NewLevel>();
}

}  // namespace content
