/*
 * Lets the autopilot play a real level and checks the result in the world, in the save and in the
 * pilot's own counters. A test boots the level, sends the player outside and builds a pilot from a
 * chosen set of goals. It then alternates BeforeFrame and Step, so the pilot decides before the
 * frame that carries it out. Hooks that change the level have to be set before the boot. The
 * investor tests call AfterLastFrame once the frames are over, before they read the counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/HarvestGoal.h"
#include "app/autopilot/InvestorGoal.h"
#include "app/autopilot/MeetInvestorGoal.h"
#include "app/autopilot/UnlockGoal.h"
#include "content/ObjectNames.h"
#include "engine/physics/Collider.h"
#include "engine/services/Services.h"
#include "engine/services/ads/SimulatedAdNetwork.h"
#include "engine/ui/Button.h"
#include "game/economy/InvestorComingScript.h"
#include "game/economy/InvestorPopUpScript.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/orchard/ExplorationManager.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "support/AdjustedLevel.h"

namespace {

// Limits the pilot to the goals a test is about, so other goals cannot earn or spend coins and
// blur the sums being checked.
class ExplorationGoalsTest : public testing_support::AdjustedLevel {
 protected:
  // An autopilot that only meets the investor and answers its offer.
  std::unique_ptr<app::Autopilot> InvestorPilot() {
    std::vector<std::unique_ptr<app::AutopilotGoal>> goals;
    goals.push_back(std::make_unique<app::InvestorGoal>());
    goals.push_back(std::make_unique<app::MeetInvestorGoal>());
    return std::make_unique<app::Autopilot>(*world, std::move(goals));
  }
  // Plays until the investor has gone (at most 40 s).
  void PlayWhileTheInvestorStays(app::Autopilot& pilot, const game::InvestorComingScript& investor) {
    // 64 frames make one second, so the limit is 2560 frames. It keeps a pilot that never reaches
    // the investor from looping forever; the test then fails on its checks instead.
    for (int frame = 0; frame < 64 * 40 && investor.investorPresent; ++frame) {
      pilot.BeforeFrame();
      Step();
    }
  }
};

TEST_F(ExplorationGoalsTest, WithCoinsInHandTheAutopilotOpensTheIslandAndCrossesTheFirstBridge) {
  game::SaveData rich;
  // Enough coins from the start that the pilot needs no goal for earning them.
  rich.coin = 20000;
  BootWith(rich);
  world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
  std::vector<std::unique_ptr<app::AutopilotGoal>> goals;
  goals.push_back(std::make_unique<app::InvestorGoal>());
  goals.push_back(std::make_unique<app::UnlockGoal>());
  goals.push_back(std::make_unique<app::HarvestGoal>());  // a tree that grows under the player is shaken
  app::Autopilot pilot(*world, std::move(goals));
  // Plays a fixed 60 s, 3840 frames, with no early stop, since the test wants more than the first
  // bridge.
  for (int frame = 0; frame < 64 * 60; ++frame) {
    pilot.BeforeFrame();
    Step();
  }
  const auto* exploration = world->FindObjectOfType<game::ExplorationManager>();
  ASSERT_NE(exploration, nullptr);
  const game::SaveData saved = ReadSave();
  const auto open = std::count(saved.zonesOpened.begin(), saved.zonesOpened.end(), true);
  // The save and the pilot count the opened zones separately, and the two numbers must agree.
  EXPECT_EQ(pilot.counters().Get("zonesOpened"), static_cast<double>(open));
  EXPECT_GE(exploration->bridgeLevel(), 1) << open << " zones open";
  EXPECT_GT(open, exploration->neededTreeZoneForBridge[0]) << "zones beyond the first bridge were reached too";
}

TEST_F(ExplorationGoalsTest, TheAutopilotWalksIntoTheInvestorAndDeclinesAnOfferWithNoVideoThroughItsButton) {
  // A cooldown of 1 brings the investor within the 1.5 s stepped below. The hook must be set
  // before Boot, which runs it.
  adjust = [](engine::World& w) { w.FindObjectOfType<game::InvestorComingScript>()->coolDown = 1; };
  Boot();
  world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
  StepSeconds(1.5);
  auto* investor = world->FindObjectOfType<game::InvestorComingScript>();
  ASSERT_TRUE(investor->investorPresent);
  auto* player = world->FindObjectOfType<game::JoystickPlayerMovementController>();
  // The pilot lives on the heap, and `owned` keeps it alive for the whole test while `pilot` is
  // just a shorter way to reach it.
  const std::unique_ptr<app::Autopilot> owned = InvestorPilot();
  app::Autopilot& pilot = *owned;
  PlayWhileTheInvestorStays(pilot, *investor);
  pilot.AfterLastFrame();
  EXPECT_EQ(investor->visits(), 1) << "met by walking into it";
  EXPECT_EQ(pilot.counters().Get("investorVisits"), 1.0);
  EXPECT_EQ(world->FindObjectOfType<game::InvestorPopUpScript>(), nullptr) << "the offer was answered";
  EXPECT_FALSE(investor->investorPresent);
  EXPECT_FALSE(player->isPlayerAtInvestor) << "the player walks on";
  EXPECT_EQ(ReadSave().coin, 0) << "no video, no coins";
}

TEST_F(ExplorationGoalsTest, WithAVideoAvailableTheAutopilotTakesTheOfferThroughItsButtonOnceItHasOpenedAndIsPaidOnce) {
  // The simulated ads go in before the first frame, so the level starts with a video to offer. The
  // test above installs none, and its offer can only be declined.
  beforeFirstFrame = [](engine::World& w) {
    w.system<engine::Services>().InstallAds(std::make_unique<engine::SimulatedAdNetwork>(w));
  };
  adjust = [](engine::World& w) { w.FindObjectOfType<game::InvestorComingScript>()->coolDown = 1; };
  game::SaveData played;
  played.playTime = 600.0f;  // the offer grows with the time played
  BootWith(played);
  world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
  StepSeconds(1.5);
  auto* investor = world->FindObjectOfType<game::InvestorComingScript>();
  ASSERT_TRUE(investor->investorPresent);
  ASSERT_TRUE(world->system<engine::Services>().ads().IsRewardedVideoAvailable());
  // The investor is already here, so raising the cooldown does not affect this visit. It puts the
  // next one far beyond the 45 s at most that are still played, and a second payment would spoil
  // the sums.
  investor->coolDown = 600;  // one visit in this test

  // The listener keeps a reference to this local, so it must outlive the frames in which the
  // button can be pressed.
  int taps = 0;  // clicks that reached the button through the pointer
  for (engine::Button* button : investor->investorPopUp->GetComponentsInChildren<engine::Button>(true))
    if (button->sceneObject().name == content::names::kInvestorTakeButton)
      button->onClick.AddListener([&taps] { ++taps; });
  const std::unique_ptr<app::Autopilot> owned = InvestorPilot();
  app::Autopilot& pilot = *owned;
  PlayWhileTheInvestorStays(pilot, *investor);
  // Another 320 frames give a late second payment or a second tap the time to show up.
  for (int frame = 0; frame < 64 * 5; ++frame) {  // nothing more is paid afterwards
    pilot.BeforeFrame();
    Step();
  }
  pilot.AfterLastFrame();
  const int32_t offered = investor->investedAmount;
  // Without this check an offer of 0 would let the comparison with the saved coins pass although
  // nothing was paid.
  ASSERT_GT(offered, 0);
  EXPECT_EQ(taps, 1) << "\"Take it\" pressed once, once it could be";
  EXPECT_EQ(world->FindObjectOfType<game::InvestorPopUpScript>(), nullptr) << "the offer was answered";
  // A payment made twice would leave double the offer in the save.
  EXPECT_EQ(ReadSave().coin, offered) << "the video paid the offer, once";
  EXPECT_EQ(pilot.counters().Get("coinsEarned"), static_cast<double>(offered));
  EXPECT_EQ(pilot.counters().Get("investorVisits"), 1.0);
}

}  // namespace
