/*
 * Checks that the local analytics backend turns calls into lines of a JSON file, and that Services
 * passes calls on to whichever backend is installed. The tests send events, read the file back
 * through ReadJsonLines and compare fields by line index, so the order of calls fixes the expected
 * positions. Bad input is judged both by the lines in the file and by the messages in the world's
 * log. The last test runs with no backend and expects no output folder at all.
 */
#include <cmath>
#include <limits>

#include "JsonLines.h"
#include "engine/services/Services.h"
#include "engine/services/ads/SimulatedAdNetwork.h"
#include "engine/services/analytics/LocalAnalytics.h"
#include "support/TestWorld.h"

using namespace engine;
using services_test::ReadJsonLines;
using testing_support::TestWorld;

namespace {

class LocalAnalyticsTest : public TestWorld {
 protected:
  LocalAnalytics analytics{world, dataFolder.path};
  std::vector<nlohmann::json> Lines() { return ReadJsonLines(LocalAnalytics::FilePath(dataFolder.path)); }
};

TEST_F(LocalAnalyticsTest, WritesEachEventAsAJsonLineWithItsFieldsAndGameTime) {
  analytics.Initialize();
  StepSeconds(1.0);
  analytics.AddProgressionEvent(ProgressionStatus::Start, "level", "3");
  analytics.AddProgressionEvent(ProgressionStatus::Complete, "speed_upgrade", "3", "2");
  analytics.AddDesignEvent("inside_percent", 0.25f);
  analytics.AddDesignEvent("opened_shop");
  analytics.AddAdEvent(AdAction::Request, AdType::RewardedVideo, "simulated", "speedRewarded");

  // Five events plus the line that Initialize writes first, before any step, hence its time of 0.
  // The 64 steps of 1/64 s add up to exactly 1.0, and 0.25 is exact in binary too, so plain
  // equality holds.
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0]["kind"], "initialize");
  EXPECT_EQ(lines[0]["time"], 0.0f);

  EXPECT_EQ(lines[1]["kind"], "progression");
  EXPECT_EQ(lines[1]["status"], "Start");
  EXPECT_EQ(lines[1]["progression01"], "level");
  EXPECT_EQ(lines[1]["progression02"], "3");
  // An omitted name leaves its key out instead of writing an empty text; a design event without a
  // value does the same below.
  EXPECT_FALSE(lines[1].contains("progression03"));
  EXPECT_EQ(lines[1]["time"], 1.0f);

  EXPECT_EQ(lines[2]["status"], "Complete");
  EXPECT_EQ(lines[2]["progression03"], "2");

  EXPECT_EQ(lines[3]["kind"], "design");
  EXPECT_EQ(lines[3]["eventId"], "inside_percent");
  EXPECT_EQ(lines[3]["value"], 0.25f);
  EXPECT_FALSE(lines[4].contains("value"));

  EXPECT_EQ(lines[5]["kind"], "ad");
  EXPECT_EQ(lines[5]["action"], "Request");
  EXPECT_EQ(lines[5]["adType"], "RewardedVideo");
  EXPECT_EQ(lines[5]["sdkName"], "simulated");
  EXPECT_EQ(lines[5]["placement"], "speedRewarded");
}

TEST_F(LocalAnalyticsTest, RefusesProgressionNamesOutOfOrderWithAnError) {
  analytics.Initialize();
  analytics.AddProgressionEvent(ProgressionStatus::Start, "");
  // Here the third name is given while the second is empty, so the gap alone gets the event
  // refused.
  analytics.AddProgressionEvent(ProgressionStatus::Start, "level", "", "2");
  analytics.AddDesignEvent("");
  EXPECT_EQ(Lines().size(), 1u);  // only the initialise line
  EXPECT_TRUE(world.log().Contains("progression event needs its names in order"));
  EXPECT_TRUE(world.log().Contains("design event without an event id"));
}

TEST_F(LocalAnalyticsTest, KeepsADesignEventWhoseValueJsonCannotHold) {
  analytics.Initialize();
  // JSON has no way to write NaN, so the event is kept with its value left out, and a log message
  // tells of it.
  analytics.AddDesignEvent("inside_percent", std::numeric_limits<float>::quiet_NaN());
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["eventId"], "inside_percent");
  EXPECT_FALSE(lines[1].contains("value"));
  EXPECT_TRUE(world.log().Contains("no finite value"));
}

TEST_F(LocalAnalyticsTest, KeepsTheFileValidWhenATextIsNotUtf8) {
  analytics.Initialize();
  // The length of 5 covers three letters and two bytes that cannot occur in UTF-8. The JSON
  // library's dump throws on such text by default, so the writer has to deal with it. The test
  // pins only the part before those bytes.
  analytics.AddAdEvent(AdAction::Request, AdType::Interstitial, "simulated", std::string("bad\xff\xfe", 5));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["placement"].get<std::string>().substr(0, 3), "bad");
}

TEST_F(LocalAnalyticsTest, RecordsEventsSentBeforeInitializeWithOneWarning) {
  analytics.AddDesignEvent("early");
  analytics.AddDesignEvent("early_again");
  EXPECT_EQ(Lines().size(), 2u);
  int warnings = 0;
  // The comparison adds 1 for each matching log line; two early events must still give 1 in total.
  for (const auto& l : world.log().lines()) warnings += l.text.find("before Initialize") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

class ServicesTest : public TestWorld {};

TEST_F(ServicesTest, AnalyticsReportsOnceWhenItsFileCannotBeWritten) {
  // A plain file where the services folder should be: every append fails.
  ASSERT_EQ(FileSystem::WriteAllText(dataFolder.path + "/services", "in the way"), FileSystem::WriteResult::Written);
  LocalAnalytics analytics(world, dataFolder.path);
  analytics.Initialize();
  analytics.AddDesignEvent("a");
  analytics.AddDesignEvent("b");
  // Initialize and two events make three failed appends, but only one error may be logged, so a
  // lasting failure does not flood the log.
  int errors = 0;
  for (const auto& l : world.log().lines()) errors += l.level == LogLevel::Error;
  EXPECT_EQ(errors, 1);
}

TEST_F(ServicesTest, ServicesForwardAdImpressionsToTheInstalledAnalytics) {
  auto& services = world.system<Services>();
  services.InstallAnalytics(std::make_unique<LocalAnalytics>(world, dataFolder.path));
  services.analytics().Initialize();
  SimulatedAdNetwork::Settings settings;
  settings.loadSeconds = 0.0f;
  settings.adLengthSeconds = 1.0f;
  settings.revenuePerImpression = 0.004;
  settings.country = "DE";
  services.InstallAds(std::make_unique<SimulatedAdNetwork>(world, settings));
  services.SubscribeAnalyticsToImpressionData();
  services.SubscribeAnalyticsToImpressionData();  // a second call must not double the lines

  services.ads().Init("0123456ab");
  Step(2);
  services.ads().ShowRewardedVideo("investorRewarded");
  // A single frame of 1/64 s is far shorter than the one-second ad, so the impression has to be
  // recorded while the ad is still running, not when it ends.
  Step(1);

  const auto lines = ReadJsonLines(LocalAnalytics::FilePath(dataFolder.path));
  ASSERT_EQ(lines.size(), 2u);
  const auto& impression = lines[1];
  EXPECT_EQ(impression["kind"], "impression");
  EXPECT_EQ(impression["adUnit"], "rewarded_video");
  EXPECT_EQ(impression["placement"], "investorRewarded");
  EXPECT_EQ(impression["country"], "DE");
  EXPECT_EQ(impression["adNetwork"], "simulated_network");
  EXPECT_DOUBLE_EQ(impression["revenue"].get<double>(), 0.004);
}

TEST_F(ServicesTest, ServicesAreDoNothingUntilABackendIsInstalled) {
  auto& services = world.system<Services>();
  services.analytics().Initialize();
  services.analytics().AddDesignEvent("nothing", 1.0f);
  services.ads().Init("0123456ab");
  services.ads().ShowRewardedVideo("speedRewarded");
  services.installAttribution().GetInstance("KEY").Connect();
  services.revenueAttribution().SendEvent("af_purchase", {});
  bool called = false;
  services.adCallbacks().events.onSdkInitializationCompletedEvent.Subscribe([&] { called = true; });
  Step(10);
  EXPECT_FALSE(called);
  EXPECT_FALSE(services.ads().IsRewardedVideoAvailable());
  EXPECT_FALSE(services.ads().isAdShowing());
  EXPECT_FALSE(std::filesystem::exists(dataFolder.path + "/services"));
}

}  // namespace
