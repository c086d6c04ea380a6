/*
 * Drives an upgrade point inside the store through simulated touches and panel buttons. A short
 * press on the point opens its panel, whose buy button either charges the balance at once or, when
 * the balance falls short, hands the step to an ad reward. The icon over the point shows only
 * while a step is affordable, the player is inside and the panel is closed. The helpers all work
 * through one shared pointer, so BootWith has to set it first.
 */
#include <string>

#include "content/ObjectNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ads/AdManager.h"
#include "game/core/EventManager.h"
#include "game/economy/UpgradeInstore.h"
#include "game/economy/UpgradeManager.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/store/OrderManager.h"
#include "support/GameFixture.h"
#include "support/PointerDriver.h"
#include "support/PriceTexts.h"
#include "support/ShopButtons.h"

using namespace engine;
using testing_support::GameFixture;
using testing_support::kFree;
using testing_support::kMoney;
using testing_support::PointerDriver;

namespace {

// The lemonade tank's upgrade point in the real level, which starts in the store.
class InstoreUpgradePointTest : public GameFixture {
 protected:
  // The panel, Price and press helpers all read this pointer, so a test can aim them at another
  // upgrade point by assigning it.
  game::UpgradeInstore* point = nullptr;

  void BootWith(const game::SaveData& start) {
    LaunchIntoTheStore(start);
    // Several upgrade points exist in the level, so both the kind and the beverage have to match.
    for (auto* p : world->FindObjectsOfType<game::UpgradeInstore>())
      if (p->upgradeType == game::UpgradeInstore::UpgradeTypes::Tank &&
          p->tankType() == game::AvailableBeverages::Lemonade)
        point = p;
    ASSERT_NE(point, nullptr);
  }
  SceneObject& panel() { return *point->GetUI(); }
  // Searches the current point's own panel only, so buttons of the same name in other panels are
  // not picked up.
  Button& PanelButton(const char* name) {
    if (Button* b = testing_support::ButtonUnder(panel(), name)) return *b;
    throw std::runtime_error(std::string("no button ") + name);
  }
  std::string Price() { return testing_support::CaptionText(PanelButton(content::names::kBuyButton)); }
  // Press on the point, move by `pixels` sideways, release.
  void PressAndMove(float pixels) {
    PointerDriver finger(*world, dt);
    // The world position is turned into a screen point, which is empty when it cannot be shown;
    // the check stops the press in that case.
    const auto at = finger.ScreenPointOf(point->transform().position());
    ASSERT_TRUE(at.has_value());
    finger.Press(*at);
    finger.DragTo(*at + Vector2{pixels, 0.0f});
    finger.Release();
  }
};

// One press for the parameterized test: how far the finger moves and whether the panel should
// open.
struct DragCase {
  const char* name;
  float moved;  // screen pixels, against the settings' threshold of 20
  bool opens;
};
// GoogleTest finds this overload by argument lookup and prints the case name in failure messages
// instead of raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class InstoreTapTest : public InstoreUpgradePointTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(InstoreTapTest, APressOpensThePanelOnlyWhenItMovedLessThanTheThreshold) {
  game::SaveData start;
  start.coin = 500;
  BootWith(start);
  ASSERT_TRUE(point->indicatorVisible());
  ASSERT_TRUE(point->upgradeIndicator->activeSelf()) << "affordable, inside, panel closed";
  // 500 coins make the icon visible beforehand, so its state afterwards depends only on whether
  // the panel opened.
  PressAndMove(GetParam().moved);
  EXPECT_EQ(panel().activeSelf(), GetParam().opens);
  EXPECT_EQ(point->upgradeIndicator->activeSelf(), !GetParam().opens) << "an open panel hides the icon";
}

// The cases sit on both sides of the limit: 19 pixels still counts as a tap, while 20, the
// threshold itself, is already a drag.
INSTANTIATE_TEST_SUITE_P(Cases, InstoreTapTest,
                         ::testing::Values(DragCase{"StillTap", 0.0f, true}, DragCase{"OnePixelShort", 19.0f, true},
                                           DragCase{"ExactlyTheThreshold", 20.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstoreUpgradePointTest, AnAffordableStepIsBoughtAtOnceAndInForceBeforeThePressReturns) {
  game::SaveData start;
  start.coin = 30;  // exactly the first step
  BootWith(start);
  PressAndMove(0.0f);
  ASSERT_TRUE(panel().activeSelf());
  EXPECT_EQ(Price(), kMoney + "30");
  const auto* orders = world->FindObjectOfType<game::OrderManager>();
  auto& ads = game::AdManager::Instance(*world);
  // Pushes the timer past its cooldown so that this click also triggers an interstitial; the timer
  // back at 0 then proves it was requested.
  ads.time_passed_after_inter = ads.interCooldown + 1.0f;  // an interstitial is due with this press
  ASSERT_EQ(PanelButton(content::names::kBuyButton).Click(), ClickOutcome::Clicked);
  EXPECT_FLOAT_EQ(ads.time_passed_after_inter, 0.0f) << "the interstitial was asked for; the purchase did not wait";
  // Read straight after the click with no frame stepped in between, so the new price must already
  // apply when Click returns.
  EXPECT_EQ(orders->GetBeveragePrice(0), 7) << "the second row's price";
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.lemonadeLevel, 1);
  EXPECT_EQ(saved.coin, 0);
  EXPECT_TRUE(panel().activeSelf()) << "the panel stays open";
  // The purchase used up all 30 coins, so the next step is offered for a reward.
  EXPECT_EQ(Price(), kFree);
  EXPECT_FALSE(point->upgradable());

  ASSERT_EQ(PanelButton(content::names::kPointPanelCloseButton).Click(), ClickOutcome::Clicked);
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_FALSE(point->upgradeIndicator->activeSelf()) << "nothing affordable: the icon stays away";
}

TEST_F(InstoreUpgradePointTest, AStepTheBalanceDoesNotCoverNeverChargesAndComesFreeWithTheReward) {
  game::SaveData start;
  // One coin short of the first step, which costs 30.
  start.coin = 29;
  BootWith(start);
  PressAndMove(0.0f);
  ASSERT_EQ(Price(), kFree);
  PanelButton(content::names::kBuyButton).Click();
  EXPECT_EQ(ReadSave().lemonadeLevel, 0) << "nothing before the reward";
  auto& ads = game::AdManager::Instance(*world);
  ASSERT_TRUE(ads.storedOnWatched());
  ads.storedOnWatched()();
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.lemonadeLevel, 1);
  // The step came from the reward, so all 29 coins stay and nothing is added to the money spent.
  EXPECT_EQ(saved.coin, 29);
  EXPECT_EQ(saved.totalMoneySpend, 0);
}

TEST_F(InstoreUpgradePointTest, IconsWaitForThePlayerToComeBackIn) {
  BootWith({});
  auto* player = world->FindObjectOfType<game::PlayerMovementCoordinator>();
  player->GetOutside();
  // Gives the game a second to take the player out before the coins arrive.
  StepSeconds(1.0);
  world->system<game::EventManager>().OnCoinCollected(500);
  // Being affordable and showing the icon are separate: 500 coins cover the step, yet the icon
  // stays hidden until the player is back.
  EXPECT_TRUE(point->upgradable());
  EXPECT_FALSE(point->upgradeIndicator->activeSelf()) << "the player is outside";
  // Entry is permitted first and then made. The icon must return on entering, with no new coin
  // event and no extra frame.
  player->CanGetInside();
  player->GetInside();
  EXPECT_TRUE(point->upgradeIndicator->activeSelf());
}

TEST_F(InstoreUpgradePointTest, ASlotCountAtTheLastLevelShowsMaxAndKeepsTheIconAway) {
  game::SaveData start;
  start.coin = 5000;
  // The count equals the number of costs, so no next cost is left to look up.
  start.customerSlotsCount = 5;  // as many as there are slot costs
  BootWith(start);
  game::UpgradeInstore* seats = nullptr;
  for (auto* p : world->FindObjectsOfType<game::UpgradeInstore>())
    if (p->upgradeType == game::UpgradeInstore::UpgradeTypes::CustomerSlotPurchase) seats = p;
  ASSERT_NE(seats, nullptr);
  // Redirects the panel helpers from the lemonade tank to the seats; without this, Price would
  // read the wrong panel.
  point = seats;
  EXPECT_EQ(Price(), "MAX");
  EXPECT_FALSE(PanelButton(content::names::kBuyButton).interactable);
  EXPECT_FALSE(seats->upgradable());
  EXPECT_FALSE(seats->upgradeIndicator->activeSelf()) << "however large the balance";
}

}  // namespace
