#pragma once
// The real first level, booted after the test has changed what it needs in the built
// scene (before the level's session starts), with helpers for the island's zones. The
// player has been through the tutorial, unless the save says otherwise.

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "game/orchard/ExplorationManager.h"
#include "game/orchard/NewTree.h"
#include "game/store/TankManagement.h"
#include "support/GameFixture.h"

namespace testing_support {

class AdjustedLevel : public GameFixture {
 protected:
  // Runs on the built first level before its session starts.
  std::function<void(engine::World&)> adjust;
  // Runs on the new World before its first frame (to install services, say).
  std::function<void(engine::World&)> beforeFirstFrame;

  void Boot() {
    if (!std::filesystem::exists(savePath())) WriteSave(PastTheTutorial({}));
    Launch();
    if (beforeFirstFrame) beforeFirstFrame(*world);
    std::vector<engine::SceneDefinition> list = content->BuildList();
    for (engine::SceneDefinition& scene : list) {
      if (scene.name != "Level1") continue;
      scene.build = [build = scene.build, this](engine::World& w) {
        build(w);
        if (adjust) adjust(w);
      };
    }
    world->scenes().SetBuildList(std::move(list));
    Step(4);
  }
  // A save that has not begun the tutorial is taken as one past it.
  void BootWith(const game::SaveData& save) {
    WriteSave(PastTheTutorial(save));
    Boot();
  }
  static game::SaveData PastTheTutorial(game::SaveData save) {
    if (save.tutorialStage < 0) save.tutorialStage = game::kTutorialStageOfANewLevel;
    return save;
  }

  game::ExplorationManager* manager() { return world->FindObjectOfType<game::ExplorationManager>(); }
  game::NewTree& zone(size_t index) { return *manager()->lockedZones.at(index); }
  game::TankManagement* tank(game::AvailableBeverages kind) { return manager()->GetDesiredTank(kind); }

  // Rests on the zone, as the player does, until it has opened (or `seconds` pass).
  void RestOn(game::NewTree& point, double seconds = 20.0) {
    point.OnZoneTriggered(nullptr);
    for (int i = 0; i < static_cast<int>(seconds / dt) && !point.isUnlocked(); ++i) Step();
    StepSeconds(1.0);  // the tree grows and counts
  }
};

}  // namespace testing_support
