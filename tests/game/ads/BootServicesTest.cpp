/*
 * Launches the game from its boot scene and checks that the ad and analytics services start there,
 * exist once and survive into the first level. Order is read from positions in the analytics text,
 * where an earlier event has a smaller offset.
 */
#include <string>

#include "game/ads/AdManager.h"
#include "game/ads/ZelvorSDKInitializer.h"
#include "game/analytics/AnalyticsManager.h"
#include "support/GameFixture.h"

using testing_support::GameFixture;

namespace {

class BootServicesTest : public GameFixture {};

TEST_F(BootServicesTest, TheBootSceneStartsTheServicesBeforeTheFirstLevelAndTheyLastIntoIt) {
  Launch();
  Step(4);
  ASSERT_EQ(world->scenes().activeSceneName(), "Level1");
  EXPECT_TRUE(world->log().Contains("Juice-script: calling Init with the application key"));

  const std::string lines = AnalyticsLines();
  const size_t initialize = lines.find(R"("kind":"initialize")");
  const size_t levelStart = lines.find(R"("progression01":"1","status":"Start")");
  ASSERT_NE(initialize, std::string::npos) << lines;
  EXPECT_LT(initialize, levelStart) << "analytics starts before the level reports its start";

  // One of each, made by the boot scene and carried into the level.
  EXPECT_EQ(world->FindObjectsOfType<game::AdManager>().size(), 1u);
  EXPECT_EQ(world->FindObjectsOfType<game::AnalyticsManager>().size(), 1u);
  EXPECT_EQ(world->FindObjectsOfType<game::ZelvorSDKInitializer>().size(), 1u);
  // The boot scene turns this on, so in the real game a rewarded request also restarts the
  // interstitial cooldown.
  EXPECT_TRUE(game::AdManager::Instance(*world).resetInterTimeWithRewarded);

  // The share of time in the store is reported on quitting, so it has to be read after this call.
  world->SendApplicationQuit();
  EXPECT_NE(AnalyticsLines().find(R"("eventId":"inside_percent","frame":)"), std::string::npos);
  EXPECT_NE(AnalyticsLines().find(R"("value":1.0)"), std::string::npos) << "every level starts in the store";
}

}  // namespace
