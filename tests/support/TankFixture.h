/*
 * Builds a small lemonade tank in a test world, so that tank code can run without a whole level.
 * Member initialisers create the objects and components, with MakeModel building both models.
 * SetUp then wires them together, hides what starts hidden and steps one frame.
 */
#pragma once
// A tank as the store holds it: a basic and an upgraded model (each with a juice
// mesh, two ice cubes on a carrier and two stations), the empty sign, the upgrade
// puff, a crate with its own puff, and a pool of cups.

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/SimpleAnimation.h"
#include "engine/view/SkinnedMesh.h"
#include "game/store/BeveragePooler.h"
#include "game/store/Station.h"
#include "game/store/Tank.h"
#include "game/store/TankCrate.h"
#include "game/store/TankManagement.h"
#include "support/TestWorld.h"

namespace testing_support {

class TankFixture : public TestWorld {
 protected:
  // Handles to the parts of one built model. The world owns the objects, so copying a Model copies
  // pointers and builds nothing.
  struct Model {
    game::Tank* tank = nullptr;
    engine::SkinnedMesh* juice = nullptr;
    engine::Transform* iceParent = nullptr;
    std::vector<engine::SkinnedMesh*> ices;
    std::vector<game::Station*> stations;
  };

  // Members initialise in declaration order: MakeModel parents to piece and hands tank to the
  // stations, so both must stay declared above basic and upgraded.
  engine::SceneObject& tankObject = Make("LemonadeTank");
  game::TankManagement& tank = tankObject.AddComponent<game::TankManagement>();
  game::BeveragePooler& pooler = tankObject.AddComponent<game::BeveragePooler>();
  // A member, not a local, because SetUp gives the pooler its address. The empty builder adds
  // nothing to a cup.
  engine::Template cup{"Cup", [](engine::SceneObject&) {}};
  engine::SceneObject& piece = Make("Body", &tankObject.transform());
  engine::SceneObject& emptySign = Make("Empty", &tankObject.transform());
  engine::ParticleEffect& upgradePoof =
      Make("UpgradePoof", &tankObject.transform()).AddComponent<engine::ParticleEffect>();
  engine::SceneObject& crateObject = Make("Crate");
  game::TankCrate& crate = crateObject.AddComponent<game::TankCrate>();
  engine::BoxCollider& crateCollider = crateObject.AddComponent<engine::BoxCollider>();
  engine::SimpleAnimation& crateJump = crateObject.AddComponent<engine::SimpleAnimation>();
  engine::ParticleEffect& cratePoof =
      Make("CratePoof", &crateObject.transform()).AddComponent<engine::ParticleEffect>();
  Model basic = MakeModel("Basic");
  Model upgraded = MakeModel("Upgraded");

  void SetUp() override {
    tank.maxJuice = 20.0f;
    tank.fruitToJuiceRatio = 3;
    tank.tanks = {basic.tank, upgraded.tank};
    tank.tankUpgradeStage = 2;
    tank.tankPieces = {&piece};
    tank.crate = &crateObject;
    tank.emptyIndicator = &emptySign;
    tank.poof = &upgradePoof;
    tank.animationFastSpeed = 3.0f;
    pooler.cupPrefab = &cup;
    pooler.amountToPool = 2;
    crate.tankManagement = &tank;
    crate.poof = &cratePoof;
    // At 1/64 s a frame, StepSeconds(0.5) is exactly 32 frames, while the 0.4 of the jump clip
    // comes to 25.6 and rounds up to 26.
    crate.poofDuration = 0.5f;
    crateJump.playAutomatically = false;
    crateJump.AddClip("Jump", 0.4f);
    crateObject.SetActive(false);
    emptySign.SetActive(false);
    upgraded.tank->sceneObject().SetActive(false);
    // The first frame of the world runs only here, once the fields are set and the hidden objects
    // inactive, so no frame sees a half-wired tank.
    Step();
  }

  Model MakeModel(const std::string& name) {
    Model m;
    engine::SceneObject& root = Make(name, &piece.transform());
    m.tank = &root.AddComponent<game::Tank>();
    m.juice =
        &Make("Juice", &root.transform()).AddComponent<engine::SkinnedMesh>(std::vector<std::string>{"Low", "Empty"});
    engine::SceneObject& carrier = Make("Ice", &root.transform());
    carrier.transform().SetPosition({0.0f, 2.0f, 0.0f});
    m.iceParent = &carrier.transform();
    // Both cubes share one name, as do the two stations below, so tell them apart by their index
    // in ices and stations, which follows creation order.
    for (int i = 0; i < 2; ++i)
      m.ices.push_back(
          &Make("Cube", &carrier.transform()).AddComponent<engine::SkinnedMesh>(std::vector<std::string>{"Melt"}));
    auto& surface = root.AddComponent<engine::SimpleAnimation>();
    surface.AddClip("Waves", 1.0f, engine::WrapMode::Loop);
    auto& ice = carrier.AddComponent<engine::SimpleAnimation>();
    ice.AddClip("Ice", 1.0f, engine::WrapMode::Loop);
    for (int i = 0; i < 2; ++i) {
      engine::SceneObject& spot = Make("Station", &root.transform());
      auto& station = spot.AddComponent<game::Station>();
      station.tankManagement = &tank;
      auto& timer = spot.AddComponent<game::TimerBar>();
      timer.bar = &Make("Bar", &spot.transform());
      // The fill hangs under the bar, so bar must be assigned first.
      timer.fill = &Make("Fill", &timer.bar->transform()).AddComponent<engine::Image>();
      timer.Hide();
      station.timerBar = &timer;
      m.stations.push_back(&station);
    }
    m.tank->lemonadeAnimation = &surface;
    m.tank->iceAnimation = &ice;
    m.tank->ices = m.ices;
    m.tank->iceParent = m.iceParent;
    m.tank->juiceRenderer = m.juice;
    m.tank->iceDropDifference = {0.0f, 1.5f, 0.0f};
    m.tank->prepareStations = m.stations;
    return m;
  }

  // Reads currentTank afresh on each call, so call it again after an upgrade instead of keeping
  // the reference. The fixture never assigns currentTank itself, and it must not be null here.
  game::Tank& model() { return *tank.currentTank; }
};

}  // namespace testing_support
