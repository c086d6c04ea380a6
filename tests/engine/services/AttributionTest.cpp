/*
 * Checks the install and revenue attribution backends by calling them and reading back the one
 * file of JSON lines that both append to. Install calls follow an order: GetInstance with a key,
 * then optionally the store type, then Connect. Revenue events expect Start first, but an early
 * one is still recorded, with a warning. The API key itself must not appear in the file.
 */
#include "JsonLines.h"
#include "engine/services/attribution/LocalInstallAttribution.h"
#include "engine/services/attribution/LocalRevenueAttribution.h"
#include "support/TestWorld.h"

using namespace engine;
using services_test::ReadJsonLines;
using services_test::ReadText;
using testing_support::TestWorld;

namespace {

constexpr const char* kApiKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

class AttributionTest : public TestWorld {
 protected:
  LocalInstallAttribution install{world, dataFolder.path};
  LocalRevenueAttribution revenue{world, dataFolder.path};
  std::string path() const { return LocalInstallAttribution::FilePath(dataFolder.path); }
};

TEST_F(AttributionTest, RecordsInstanceStoreAndEachConnectWithoutTheKey) {
  install.GetInstance(kApiKey).SetAppStoreType(AppStoreType::GooglePlay);
  install.Connect();
  Step(3);
  install.Connect();

  const auto lines = ReadJsonLines(path());
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& l : lines) EXPECT_EQ(l["sdk"], "install");
  EXPECT_EQ(lines[0]["kind"], "instance");
  EXPECT_EQ(lines[0]["keyPresent"], true);
  EXPECT_EQ(lines[1]["kind"], "app_store");
  EXPECT_EQ(lines[1]["appStore"], "googleplay");
  EXPECT_EQ(lines[2]["kind"], "connect");
  EXPECT_EQ(lines[2]["connectCount"], 1);
  EXPECT_EQ(lines[3]["connectCount"], 2);
  // No frame runs before the test body, so the second Connect, after Step(3), carries frame 3.
  EXPECT_EQ(lines[3]["frame"], 3);
  EXPECT_EQ(install.connectCount(), 2);
  // Searches the raw text instead of chosen fields, so the key would be found wherever it had been
  // written.
  EXPECT_EQ(ReadText(path()).find(kApiKey), std::string::npos);
}

TEST_F(AttributionTest, DoesNotConnectWithoutAnInstanceForAKey) {
  // The empty key creates no instance, so the chained Connect is refused as well and both messages
  // appear.
  install.GetInstance("").Connect();
  EXPECT_FALSE(install.hasInstance());
  EXPECT_EQ(install.connectCount(), 0);
  EXPECT_TRUE(world.log().Contains("GetInstance without an API key"));
  EXPECT_TRUE(world.log().Contains("Connect before GetInstance"));
  EXPECT_TRUE(ReadJsonLines(path()).empty());
}

TEST_F(AttributionTest, RecordsTheRevenueStartAndEventsWithTheirTextValues) {
  revenue.Start();
  revenue.SendEvent("af_purchase", {{"af_currency", "USD"}, {"af_revenue", "0.00125"}, {"placement", "speedRewarded"}});

  const auto lines = ReadJsonLines(path());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["sdk"], "revenue");
  EXPECT_EQ(lines[0]["kind"], "start");
  EXPECT_EQ(lines[1]["kind"], "event");
  EXPECT_EQ(lines[1]["name"], "af_purchase");
  // The braces form a JSON object, since each pair begins with a text. The revenue must stay the
  // text "0.00125"; a number would not compare equal.
  EXPECT_EQ(lines[1]["values"],
            (nlohmann::json{{"af_currency", "USD"}, {"af_revenue", "0.00125"}, {"placement", "speedRewarded"}}));
}

TEST_F(AttributionTest, BothAttributionServicesShareOneFileInCallOrder) {
  revenue.Start();
  install.GetInstance(kApiKey).Connect();
  // Install's two lines, instance and connect, must land between revenue's start and this event,
  // which holds only if neither service keeps lines back to write later.
  revenue.SendEvent("af_purchase", {});
  const auto lines = ReadJsonLines(path());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["sdk"], "revenue");
  EXPECT_EQ(lines[1]["sdk"], "install");
  EXPECT_EQ(lines[2]["sdk"], "install");
  EXPECT_EQ(lines[3]["sdk"], "revenue");
}

TEST_F(AttributionTest, RefusesAnUnnamedRevenueEventAndWarnsOfEventsBeforeStart) {
  revenue.SendEvent("", {{"a", "b"}});
  EXPECT_TRUE(world.log().Contains("event without a name"));
  EXPECT_EQ(revenue.eventCount(), 0);
  revenue.SendEvent("af_purchase", {});
  EXPECT_TRUE(world.log().Contains("before Start"));
  EXPECT_EQ(ReadJsonLines(path()).size(), 1u);
}

}  // namespace
