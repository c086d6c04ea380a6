/*
 * Builds the three juice tanks in one loop, with the beverage's number as the index for position,
 * name, cup template and result slot. Each tank is a root carrying TankManagement and
 * BeveragePooler; under it a Body holds a basic and a bigger model, while the empty sign, the
 * crate and a poof sit beside Body. BuildModel makes the parts first, then hands pointers to them
 * to the model, and its stations point back to the one TankManagement both models share.
 * MakeCupTemplate makes the cup recipe a caller passes in through cups.
 */
#include "content/store/StoreTanks.h"

#include <string>

#include "content/parts/BeverageLook.h"
#include "content/parts/ParticleBursts.h"
#include "content/parts/ShapeParts.h"
#include "content/parts/WorldTimerBar.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/SimpleAnimation.h"
#include "engine/view/SkinnedMesh.h"
#include "game/store/BeveragePooler.h"
#include "game/store/JuiceColumn.h"
#include "game/store/Station.h"
#include "game/store/Tank.h"
#include "game/store/TankCrate.h"
#include "game/store/TankManagement.h"

namespace content {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector3;

// Along the back wall of the store, lemonade on the left.
constexpr float kTankZ = -17.4f;
// Indexed by beverage. The big model's outer marks reach 1.1 + 0.4 = 1.5 to each side, so a
// spacing of 4.5 leaves 1.5 free between neighbouring tanks.
constexpr float kTankX[3] = {-4.5f, 0.0f, 4.5f};
constexpr float kMaxJuice = 20.0f;
constexpr int32_t kFruitToJuiceRatio = 2;
constexpr int32_t kTankUpgradeStage = 2;
constexpr int32_t kCupsPerTank = 6;

// Faint, so the juice inside shows its colour and how high it stands.
const Color kGlass(0.8f, 0.92f, 1.0f, 0.16f);
const Color kIce(0.9f, 0.97f, 1.0f, 0.9f);
const Color kWood = Color::FromBytes(176, 122, 70);

// One model: juice column, ice on its carrier, and stations in front.
game::Tank& BuildModel(engine::World& world, engine::Transform& parent, game::TankManagement& tank, const char* name,
                       float size, int stations, Color juiceColor) {
  engine::SceneObject& root = world.CreateObject(name, &parent);
  auto& model = root.AddComponent<game::Tank>();
  // Everything in the model scales with size except the stations' sideways spacing, marks and
  // timer bars. At size 1 the juice runs from 0.15 to 2.35 inside 2.6 of glass; at 1.2 it runs
  // from 0.18 to 2.82 inside 3.12.
  const float height = 2.6f * size;
  const float juiceHeight = 2.2f * size;
  const float base = 0.15f * size;

  AddPart(world, "Glass", ShapeKind::Cylinder, {0.0f, height * 0.5f, 0.0f}, {2.0f * size, height, 2.0f * size}, kGlass,
          &root.transform());
  engine::SceneObject& juice = AddPart(world, "Juice", ShapeKind::Cylinder, {0.0f, base + juiceHeight * 0.5f, 0.0f},
                                       {1.8f * size, juiceHeight, 1.8f * size}, juiceColor, &root.transform());
  auto& mesh = juice.AddComponent<engine::SkinnedMesh>(std::vector<std::string>{"TopHalf", "BottomHalf"});
  // The column gets the same height and bottom the cylinder was just built with. Change them
  // together, or the column's idea of a full tank no longer matches the drawn juice.
  auto& column = juice.AddComponent<game::JuiceColumn>();
  column.juiceMesh = &mesh;
  column.fullHeight = juiceHeight;
  column.baseY = base;
  auto& surface = juice.AddComponent<engine::SimpleAnimation>();
  surface.AddClip("Waves", 1.6f, engine::WrapMode::Loop);

  engine::SceneObject& carrier = world.CreateObject("Ice", &root.transform());
  // Puts the ice near the top of a full column: 0.15 + 2.2 - 0.2 = 2.15 at size 1. The cubes are
  // 0.45 high, so they reach 2.375 and just break the surface at 2.35.
  carrier.transform().SetLocalPosition({0.0f, base + juiceHeight - 0.2f * size, 0.0f});
  auto& iceAnimation = carrier.AddComponent<engine::SimpleAnimation>();
  iceAnimation.AddClip("Ice", 2.0f, engine::WrapMode::Loop);
  model.ices.clear();
  for (const float x : {-0.35f, 0.4f}) {
    engine::SceneObject& cube = AddPart(world, "IceCube", ShapeKind::Box, {x * size, 0.0f, 0.1f * size},
                                        Vector3::one() * (0.45f * size), kIce, &carrier.transform());
    model.ices.push_back(&cube.AddComponent<engine::SkinnedMesh>(std::vector<std::string>{"Melt"}));
  }

  model.lemonadeAnimation = &surface;
  model.iceAnimation = &iceAnimation;
  model.iceParent = &carrier.transform();
  model.juiceRenderer = &mesh;
  // Measured from the full position down: at size 1 it is 2.2 - 0.45 = 1.75, and 2.15 - 1.75 = 0.4
  // leaves a cube's underside at 0.175, just above the juice's bottom at 0.15.
  model.iceDropDifference = {0.0f, juiceHeight - 0.45f * size, 0.0f};
  for (int i = 0; i < stations; ++i) {
    // Centres the row on the tank whatever the count: two stations stand at -0.55 and 0.55, three
    // at -1.1, 0 and 1.1.
    const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(stations - 1)) * 1.1f;
    engine::SceneObject& spot = world.CreateObject("Station", &root.transform());
    spot.transform().SetLocalPosition({x, 0.0f, 1.6f * size});
    engine::SceneObject& mark = AddPart(world, "Mark", ShapeKind::Quad, {0.0f, 0.03f, 0.0f}, {0.8f, 0.8f, 1.0f},
                                        Color(1.0f, 1.0f, 1.0f, 0.25f), &spot.transform());
    // A quad stands upright by itself; the quarter turn lays it flat, and its height of 0.03 keeps
    // it from flickering against the floor.
    mark.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& station = spot.AddComponent<game::Station>();
    station.tankManagement = &tank;
    station.timerBar = &AddWorldTimerBar(world, spot.transform(), {0.0f, 2.4f, 0.0f});
    model.prepareStations.push_back(&station);
  }
  return model;
}

}  // namespace

engine::Template MakeCupTemplate(game::AvailableBeverages beverage) {
  const Color color = BeverageColor(beverage);
  // The colour is captured by value because the recipe runs later, after this function has
  // returned. The juice is narrower than the glass and spans 0.03 to 0.51 of its 0.6 height, so it
  // stays inside the cup.
  return engine::Template("Cup", [color](engine::SceneObject& root) {
    AddPart(root.world(), "CupBody", ShapeKind::Cylinder, {0.0f, 0.3f, 0.0f}, {0.4f, 0.6f, 0.4f}, kGlass,
            &root.transform());
    AddPart(root.world(), "CupJuice", ShapeKind::Cylinder, {0.0f, 0.27f, 0.0f}, {0.34f, 0.48f, 0.34f}, color,
            &root.transform());
  });
}

StoreTanks BuildStoreTanks(engine::World& world, const std::array<engine::Template, 3>& cups) {
  StoreTanks built;
  const char* names[3] = {"LemonadeTank", "StrawberryTank", "OrangeJuiceTank"};
  for (int kind = 0; kind < 3; ++kind) {
    // The cast ties the loop to the enum: its values must be 0 to 2 in the order of names, and
    // cups must be filled in that order too, or a tank would serve another tank's drink.
    const auto beverage = static_cast<game::AvailableBeverages>(kind);
    engine::SceneObject& root = world.CreateObject(names[kind]);
    root.transform().SetPosition({kTankX[kind], 0.0f, kTankZ});
    auto& tank = root.AddComponent<game::TankManagement>();
    auto& pooler = root.AddComponent<game::BeveragePooler>();
    // Keeps an address inside the caller's array, so that array must neither move nor be destroyed
    // while the pooler can still use it.
    pooler.cupPrefab = &cups[static_cast<size_t>(kind)];
    pooler.amountToPool = kCupsPerTank;

    engine::SceneObject& body = world.CreateObject("Body", &root.transform());
    game::Tank& basic = BuildModel(world, body.transform(), tank, "BasicTank", 1.0f, 2, BeverageColor(beverage));
    game::Tank& upgraded = BuildModel(world, body.transform(), tank, "BigTank", 1.2f, 3, BeverageColor(beverage));
    // Both models exist from the start and only the basic one shows, which agrees with currentTank
    // below. Starting with the other model means changing both places.
    upgraded.sceneObject().SetActive(false);

    // The sign hangs on the root, not on Body, so hiding Body does not hide it. Its underside at
    // 3.35 clears even the big model's 3.12.
    engine::SceneObject& empty = AddPart(world, "EmptySign", ShapeKind::Sphere, {0.0f, 3.6f, 0.0f},
                                         Vector3::one() * 0.5f, Color::FromBytes(230, 70, 60), &root.transform());
    empty.SetActive(false);

    engine::SceneObject& crate =
        AddPart(world, "TankCrate", ShapeKind::Box, {0.0f, 1.3f, 0.0f}, {2.6f, 2.6f, 2.6f}, kWood, &root.transform());
    auto& crateBox = crate.AddComponent<engine::BoxCollider>();
    // Same size as the drawn box, so a tap lands where the crate is seen. Centred at 1.3, the box
    // stands on the floor.
    crateBox.size = {2.6f, 2.6f, 2.6f};
    auto& jump = crate.AddComponent<engine::SimpleAnimation>();
    // The jump has to be started by a call; left to play by itself it would run as soon as the
    // crate is shown.
    jump.playAutomatically = false;
    jump.AddClip("Jump", 0.6f);
    auto& lock = crate.AddComponent<game::TankCrate>();
    lock.tankManagement = &tank;
    lock.poof = &AddPoof(world, crate.transform(), Vector3::zero(), 1.5f);
    lock.poofDuration = 0.8f;
    crate.SetActive(false);

    tank.maxJuice = kMaxJuice;
    tank.fruitToJuiceRatio = kFruitToJuiceRatio;
    tank.tanks = {&basic, &upgraded};
    tank.tankUpgradeStage = kTankUpgradeStage;
    // Body is the single piece listed, and it carries both models with their stations, so
    // switching it off takes the whole tank away while the crate and the sign stay independent.
    tank.tankPieces = {&body};
    tank.crate = &crate;
    tank.emptyIndicator = &empty;
    // This poof belongs to the root and the crate's own poof to the crate, so this one can still
    // show while the crate is inactive.
    tank.poof = &AddPoof(world, root.transform(), {0.0f, 1.5f, 0.0f}, 1.2f);
    tank.animationFastSpeed = 3.0f;
    tank.tankType = beverage;
    tank.currentTank = &basic;
    // Done last, once the tank is fully wired. A hidden tank still gets its pointer in the result
    // below, so callers can reach it and switch it on later.
    if (beverage != game::AvailableBeverages::Lemonade) root.SetActive(false);
    built.tanks[static_cast<size_t>(kind)] = &tank;
  }
  return built;
}

}  // namespace content
