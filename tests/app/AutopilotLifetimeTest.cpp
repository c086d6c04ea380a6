#include <gtest/gtest.h>

#include <memory>

#include "app/autopilot/Autopilot.h"
#include "game/core/EventManager.h"
#include "support/GameFixture.h"

namespace {

// The autopilot may go before the game it played (a demo switched off, a run handed
// back to a person): the game's events must not reach it afterwards.
class AutopilotLifetimeTest : public testing_support::GameFixture {};

TEST_F(AutopilotLifetimeTest, AnAutopilotDroppedBeforeItsWorldLeavesNoHandlerOnTheGamesEvents) {
  LaunchPastTheTutorial();
  Step(4);
  auto& events = world->system<game::EventManager>();
  const size_t coinHandlers = events.CoinCollected.subscriberCount();
  const size_t purchaseHandlers = events.UpgradePurchased.subscriberCount();
  auto pilot = std::make_unique<app::Autopilot>(*world);
  for (int frame = 0; frame < 64 * 2; ++frame) {
    pilot->BeforeFrame();
    Step();
  }
  ASSERT_GT(events.CoinCollected.subscriberCount(), coinHandlers) << "the autopilot counts the coins it earns";
  pilot.reset();
  EXPECT_EQ(events.CoinCollected.subscriberCount(), coinHandlers);
  EXPECT_EQ(events.UpgradePurchased.subscriberCount(), purchaseHandlers);
  // The game plays on and raises them; a handler left behind would write into freed memory
  // (the sanitizer build reports it).
  events.OnCoinCollected(3);
  events.OnUpgradePurchased(0);
  Step(64);
}

}  // namespace
