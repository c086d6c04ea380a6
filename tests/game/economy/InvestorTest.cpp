/*
 * Checks the investor's whole visit: the timer brings him, meeting him opens the pop-up, and
 * declining or watching a video ends the visit. His offer is play time multiplied by a rate, cut
 * to whole coins and held within what a balance can store. SetUp already starts a game, so tests
 * that need another save drop that world and boot again.
 */
#include <cstdint>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/services/Services.h"
#include "engine/ui/Label.h"
#include "game/ads/AdManager.h"
#include "game/core/SaveRanges.h"
#include "game/economy/InvestorComingScript.h"
#include "game/economy/InvestorPopUpScript.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "support/AdjustedLevel.h"

namespace {

// Short enough to step through in a test, and odd, so that half a coin per second leaves a
// fraction to drop.
constexpr int32_t kCoolDown = 31;

// The first level with an investor every 31 seconds at the scene's 0.5 coins per
// second of play, for a player with 100 seconds of play time and 40 coins.
class InvestorTest : public testing_support::AdjustedLevel {
 protected:
  void SetUp() override {
    AdjustedLevel::SetUp();
    // Has to be set before BootWith, which starts the level it changes. It stays in place for
    // tests that boot again.
    adjust = [](engine::World& w) { w.FindObjectOfType<game::InvestorComingScript>()->coolDown = kCoolDown; };
    game::SaveData save;
    save.playTime = 100.0f;
    save.coin = 40;
    BootWith(save);
    ASSERT_NE(investor(), nullptr);
  }
  game::InvestorComingScript* investor() { return world->FindObjectOfType<game::InvestorComingScript>(); }
  // The pop-up is inactive until the player meets the investor, so the search has to include
  // inactive objects.
  game::InvestorPopUpScript* popUp() { return world->FindObjectOfType<game::InvestorPopUpScript>(true); }
  // Passes the player's collider to the trigger directly instead of walking there, then steps one
  // frame so the pop-up can react.
  void Meet() {
    auto* player = world->FindObjectOfType<game::JoystickPlayerMovementController>();
    investor()->OnTriggerEnter(*player->sceneObject().GetComponentInChildren<engine::Collider>());
    Step();
  }
};

TEST_F(InvestorTest, TheOfferIsThePlayTimeTimesTheRateWithTheFractionDropped) {
  EXPECT_FALSE(investor()->investorPresent);
  EXPECT_FALSE(investor()->investorVisuals->activeSelf());
  // The extra tenth of a second carries the timer safely past the interval.
  StepSeconds(kCoolDown + 0.1);
  ASSERT_TRUE(investor()->investorPresent);
  EXPECT_TRUE(investor()->investorVisuals->activeSelf());
  // 100 saved seconds plus 31 played make 131, and half of that is 65.5, cut to 65. A second
  // interval makes 162 seconds and 81 coins.
  EXPECT_EQ(investor()->GetInvestedMoney(), 65) << "0.5 x 131 s";
  // Left waiting, the investor offers again what the longer play time is worth.
  StepSeconds(kCoolDown);
  EXPECT_EQ(investor()->GetInvestedMoney(), 81) << "0.5 x 162 s";
}

TEST_F(InvestorTest, AnOfferBeyondWhatACoinBalanceHoldsIsTheLargestOneInstead) {
  // Removes the world SetUp started, so the new rate can be set before the first frame of the next
  // one.
  world.reset();
  beforeFirstFrame = [](engine::World& w) {
    // At this rate the product is far beyond int32_t, so the offer has to be limited before it
    // becomes an integer.
    w.system<engine::Services>().remoteConfig().LoadText(R"({"investor_mult": "1e30"})", "test");
  };
  game::SaveData save;
  save.playTime = 100.0f;
  BootWith(save);
  StepSeconds(kCoolDown + 0.1);
  ASSERT_TRUE(investor()->investorPresent);
  EXPECT_EQ(investor()->investedAmount, std::numeric_limits<int32_t>::max());
}

TEST_F(InvestorTest, APlayTimeNoPlayerReachesIsTakenAsTheLongestBeforeTheOfferIsMade) {
  world.reset();
  game::SaveData save;
  save.playTime = 3e30f;  // a save written by hand: no game plays that long
  BootWith(save);
  // The limit is already in the file after booting, so the offer below is worked out from the
  // corrected play time.
  EXPECT_EQ(ReadSave().playTime, game::kMaxPlayTimeSeconds);
  StepSeconds(kCoolDown + 0.1);
  ASSERT_TRUE(investor()->investorPresent);
  EXPECT_NEAR(investor()->investedAmount, 0.5 * game::kMaxPlayTimeSeconds, 64.0) << "0.5 coins a second";
}

TEST_F(InvestorTest, DecliningPaysNothingAndTheInvestorComesBackAfterItsInterval) {
  StepSeconds(kCoolDown + 0.1);
  Meet();
  ASSERT_TRUE(popUp()->sceneObject().activeSelf());
  EXPECT_EQ(popUp()->rewardAmount, 65);
  EXPECT_NE(popUp()->rewardLabel->text.find("65"), std::string::npos);
  popUp()->CancelButtonPressed();
  Step();
  EXPECT_FALSE(popUp()->sceneObject().activeSelf());
  EXPECT_FALSE(investor()->investorPresent);
  EXPECT_EQ(ReadSave().coin, 40);
  // One second short of the interval the investor must still be away; the next 1.2 seconds take
  // him past it. This shows that declining starts a full new wait.
  StepSeconds(kCoolDown - 1.0);
  EXPECT_FALSE(investor()->investorPresent);
  StepSeconds(1.2);
  EXPECT_TRUE(investor()->investorPresent);
}

TEST_F(InvestorTest, AcceptingPaysTheSumShownOnceTheVideoIsWatched) {
  StepSeconds(kCoolDown + 0.1);
  Meet();
  popUp()->SureButtonPressed();
  // Two more intervals would raise the play time to 193 seconds and the offer to 96, so a payment
  // of 65 proves that the shown sum was kept.
  StepSeconds(kCoolDown * 2.0);  // the offer would have grown meanwhile; the timer is stopped
  EXPECT_TRUE(popUp()->sceneObject().activeSelf()) << "no reward yet";
  EXPECT_EQ(ReadSave().coin, 40);
  // Held as a copy, so it can be called a second time whatever the ad manager does with its own
  // callback after the first.
  const game::AdManager::AdCallback reward = game::AdManager::Instance(*world).storedOnWatched();
  ASSERT_TRUE(reward);
  reward();
  reward();  // a reward reported twice pays once
  EXPECT_EQ(ReadSave().coin, 40 + 65);
  EXPECT_FALSE(popUp()->sceneObject().activeSelf());
  EXPECT_FALSE(investor()->investorPresent);
}

}  // namespace
