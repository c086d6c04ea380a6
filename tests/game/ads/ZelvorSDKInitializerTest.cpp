/*
 * Checks how the start-up object finds its two keys, in which order it brings up the ad, revenue,
 * analytics and install attribution services, and what it does when a key is absent. A test first
 * writes the keys file or fills the fake environment and installs its services, then calls Boot,
 * because start-up reads all of that while Boot runs. Most tests compare recorded calls; the last
 * one uses the local services that write files and searches their output for the keys.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/services/ads/SimulatedAdNetwork.h"
#include "engine/services/analytics/LocalAnalytics.h"
#include "engine/services/attribution/LocalInstallAttribution.h"
#include "engine/services/attribution/LocalRevenueAttribution.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdMediationListener.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/ZelvorSDKInitializer.h"
#include "support/RecordingServices.h"
#include "support/TestWorld.h"

using ads_test::CallList;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace {

constexpr const char* kAdKey = "a1b2c3d4e";
constexpr const char* kAttributionKey = "K3YK3Y0123456789ABCDEFGHIJKLMNOP";

class StartupTest : public TestWorld {
 protected:
  TempFolder assetsFolder;
  ads_test::Recorders rec;
  std::map<std::string, std::string> environment;

  // Points the application at a temporary folder, the same one WriteKeysFile uses, so that
  // start-up looks for the keys file there.
  void SetUp() override { world.application().dataPath = assetsFolder.path; }
  void WriteKeysFile(const std::string& json) {
    ASSERT_EQ(engine::FileSystem::WriteAllText(game::ZelvorSDKInitializer::KeysFilePath(assetsFolder.path), json),
              engine::FileSystem::WriteResult::Written);
  }
  void WriteBothKeys() {
    WriteKeysFile(std::string(R"({"adAppKey": ")") + kAdKey + R"(", "attributionDevKey": ")" + kAttributionKey +
                  R"("})");
  }
  // The start-up object as the boot scene holds it: the listener beside the initializer.
  void Boot() {
    engine::SceneObject& sdk = Make("ZelvorSDK");
    auto& listener = sdk.AddComponent<game::AdMediationListener>();
    auto& initializer = sdk.AddComponent<game::ZelvorSDKInitializer>();
    initializer.adMediationListener = &listener;
    // Replaces the lookup of environment variables with the test's own map. A name that is not in
    // the map counts as unset, and the map is read at call time, so it must be filled before Boot.
    initializer.environment = [this](const std::string& name) -> std::optional<std::string> {
      const auto it = environment.find(name);
      if (it == environment.end()) return std::nullopt;
      return it->second;
    };
    // Start-up runs in this flush, after the listener and the lookup above have been assigned;
    // flushing earlier would start the initializer without them.
    world.FlushPending();
  }
  size_t impressionSubscribers() {
    return world.system<engine::Services>().adCallbacks().events.onImpressionDataReadyEvent.subscriberCount();
  }
};

TEST_F(StartupTest, StartsTheServicesInTheirFixedOrder) {
  WriteBothKeys();
  rec.InstallInto(world);
  // What the world looks like as analytics starts and as attribution connects.
  bool adManagerAtAnalytics = true, adManagerAtAttribution = false;
  size_t impressionsAtAnalytics = 0, impressionsAtAttribution = 0;
  // The hook runs inside each recorded call, which lets it look at the world halfway through
  // start-up instead of only at the end.
  rec.journal.onCall = [&](const std::string& call) {
    // Searches instead of calling Instance, which would create the manager and spoil the answer.
    const bool adManager = world.FindObjectOfType<game::AdManager>() != nullptr;
    if (call == "analytics.Initialize") {
      adManagerAtAnalytics = adManager;
      impressionsAtAnalytics = impressionSubscribers();
    } else if (call == "install.GetInstance") {
      adManagerAtAttribution = adManager;
      impressionsAtAttribution = impressionSubscribers();
    }
  };
  Boot();

  EXPECT_EQ(rec.calls, (CallList{"ads.SetConsent(true)", "ads.Init", "ads.SetPauseGame(true)", "revenue.Start",
                                 "analytics.Initialize", "install.GetInstance", "install.SetAppStoreType(googleplay)",
                                 "install.Connect"}));
  EXPECT_FALSE(adManagerAtAnalytics);
  EXPECT_TRUE(adManagerAtAttribution);
  // The difference is compared, not the total, because the mediation listener has a handler on the
  // same callback.
  EXPECT_EQ(impressionsAtAttribution, impressionsAtAnalytics + 1) << "analytics hears impressions before the connect";
  EXPECT_EQ(rec.install->keysSeen, (std::vector<std::string>{kAttributionKey}));
  EXPECT_TRUE(world.log().Contains("Juice-script: ad mediation plugin version test-plugin-7"));
  EXPECT_TRUE(world.log().Contains("Juice-script: calling Init with the application key"));
}

TEST_F(StartupTest, InstallAttributionConnectsOnEveryReturnFromTheBackgroundAndNeverOnLeaving) {
  WriteBothKeys();
  rec.InstallInto(world);
  Boot();
  Step();  // application events reach started components only
  auto connects = [&] { return std::count(rec.calls.begin(), rec.calls.end(), "install.Connect"); };
  ASSERT_EQ(connects(), 1);
  // One connect comes from start-up. Round 1 stays at 1 on leaving and reaches 2 on return; round
  // 2 goes from 2 to 3.
  for (int round = 1; round <= 2; ++round) {
    world.SendApplicationPause(true);
    EXPECT_EQ(connects(), round);
    world.SendApplicationPause(false);
    EXPECT_EQ(connects(), round + 1);
  }
  EXPECT_EQ(rec.calls.back(), "install.Connect");
}

TEST_F(StartupTest, AMissingKeyIsWarnedAboutAndItsServiceStaysOff) {
  rec.InstallInto(world);
  // No keys file was written and the environment map is empty, so both keys are missing.
  Boot();
  Step();
  // A return from the background normally connects attribution, so this round checks that it stays
  // off then as well.
  world.SendApplicationPause(true);
  world.SendApplicationPause(false);
  EXPECT_TRUE(world.log().Contains("adAppKey is missing"));
  EXPECT_TRUE(world.log().Contains("attributionDevKey is missing"));
  for (const std::string& call : rec.calls) {
    EXPECT_NE(call, "ads.Init");
    // Searching backwards from position 0 can only match at the start, so this tests for the
    // prefix.
    EXPECT_EQ(call.rfind("install.", 0), std::string::npos) << call;
  }
  // The services that need no key still start.
  EXPECT_NE(std::find(rec.calls.begin(), rec.calls.end(), "revenue.Start"), rec.calls.end());
  EXPECT_NE(std::find(rec.calls.begin(), rec.calls.end(), "analytics.Initialize"), rec.calls.end());
}

TEST_F(StartupTest, NeitherKeyReachesTheLogOrTheServiceFiles) {
  // One key from the file, the other from the environment.
  WriteKeysFile(std::string(R"({"adAppKey": ")") + kAdKey + R"("})");
  environment[std::string(engine::ServiceKeys::AttributionKeyVariable)] = kAttributionKey;
  auto& services = world.system<engine::Services>();
  const std::string data = dataFolder.path;
  // These services write real files under the data folder. They go in before Boot because start-up
  // already calls them.
  services.InstallAnalytics(std::make_unique<engine::LocalAnalytics>(world, data));
  engine::SimulatedAdNetwork::Settings adSettings;
  adSettings.adLengthSeconds = 1.0f;
  services.InstallAds(std::make_unique<engine::SimulatedAdNetwork>(world, adSettings));
  services.InstallInstallAttribution(std::make_unique<engine::LocalInstallAttribution>(world, data));
  services.InstallRevenueAttribution(std::make_unique<engine::LocalRevenueAttribution>(world, data));
  Boot();
  StepSeconds(1.0);
  auto& ads = game::AdManager::Instance(world);
  ads.ShowRewarded(game::AdPlacements::SpeedRewarded, [] {});
  StepSeconds(2.0);
  // Well past the 180-second cooldown, so the timer does not hold back the interstitial.
  ads.time_passed_after_inter = 500.0f;
  ads.ShowInter(game::AdPlacements::OpenTreeInter);
  StepSeconds(2.0);
  world.SendApplicationPause(true);
  world.SendApplicationPause(false);
  world.SendApplicationQuit();

  // Proves that the ad key was really used; without it, the searches below could pass because
  // nothing had started.
  ASSERT_TRUE(world.log().Contains("calling Init with the application key"));
  for (const auto& line : world.log().lines()) {
    EXPECT_EQ(line.text.find(kAdKey), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(kAttributionKey), std::string::npos) << line.text;
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data + "/services")) {
    ++files;
    // A file that cannot be read becomes an empty string and fails the next check.
    const std::string text = engine::FileSystem::ReadAllText(entry.path().string()).value_or("");
    EXPECT_FALSE(text.empty()) << entry.path();
    EXPECT_EQ(text.find(kAdKey), std::string::npos) << entry.path();
    EXPECT_EQ(text.find(kAttributionKey), std::string::npos) << entry.path();
  }
  // Install and revenue attribution write to the same file, so three writing services leave two
  // files.
  EXPECT_EQ(files, 2);  // analytics.jsonl and attribution.jsonl
  const std::string attribution = engine::FileSystem::ReadAllText(data + "/services/attribution.jsonl").value_or("");
  // One connect came from Boot and the second from the return from the background above.
  EXPECT_NE(attribution.find(R"("connectCount":2)"), std::string::npos) << "the keys were used, just not written";
  EXPECT_NE(attribution.find("af_purchase"), std::string::npos);
}

}  // namespace
