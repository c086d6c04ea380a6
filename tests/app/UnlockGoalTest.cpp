/*
 * Gives the autopilot a save full of coins and a chosen set of goals, lets it run for a fixed
 * number of frames on the island, then compares its own tally of opened zones with the save and
 * checks that the first bridge was passed. The save has to be written before Launch for the game
 * to start with the coins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/HarvestGoal.h"
#include "app/autopilot/InvestorGoal.h"
#include "app/autopilot/UnlockGoal.h"
#include "game/orchard/ExplorationManager.h"
#include "game/player/PlayerMovementCoordinator.h"
#include "support/GameFixture.h"

namespace {

class UnlockGoalTest : public testing_support::GameFixture {};

TEST_F(UnlockGoalTest, WithCoinsInHandTheAutopilotOpensTheIslandAndCrossesTheFirstBridge) {
  game::SaveData rich;
  rich.coin = 20000;
  WriteSave(rich);
  Launch();
  Step(4);
  world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
  std::vector<std::unique_ptr<app::AutopilotGoal>> goals;
  goals.push_back(std::make_unique<app::InvestorGoal>());
  goals.push_back(std::make_unique<app::UnlockGoal>());
  goals.push_back(std::make_unique<app::HarvestGoal>());  // a tree that grows under the player is shaken
  app::Autopilot pilot(*world, std::move(goals));
  // 64 * 60 is 3840 frames, a minute of play at 64 frames a second. The loop has no early exit, so
  // the checks below see the end state.
  for (int frame = 0; frame < 64 * 60; ++frame) {
    pilot.BeforeFrame();
    Step();
  }
  const auto* exploration = world->FindObjectOfType<game::ExplorationManager>();
  ASSERT_NE(exploration, nullptr);
  const game::SaveData saved = ReadSave();
  // One flag per zone, so counting the true ones gives the number open.
  const auto open = std::count(saved.zonesOpened.begin(), saved.zonesOpened.end(), true);
  EXPECT_EQ(pilot.counters().Get("zonesOpened"), static_cast<double>(open));
  EXPECT_GE(exploration->bridgeLevel(), 1) << open << " zones open";
  EXPECT_GT(open, exploration->neededTreeZoneForBridge[0]) << "zones beyond the first bridge were reached too";
}

}  // namespace
