/*
 * Checks how two service keys are loaded from a JSON file and from environment variables, and that
 * their text stays out of the log and the service files. For each key a well-formed environment
 * value takes precedence over the file, and a key that neither source supplies is reported as
 * missing by name. Most tests pass Env(), which reads a map in the fixture instead of the process
 * environment. The final test drives the services through a start-up with loaded keys and then
 * searches what they left behind.
 */
#include <filesystem>
#include <map>

#include "JsonLines.h"
#include "engine/core/FileSystem.h"
#include "engine/services/ServiceKeys.h"
#include "engine/services/Services.h"
#include "engine/services/ads/SimulatedAdNetwork.h"
#include "engine/services/analytics/LocalAnalytics.h"
#include "engine/services/attribution/LocalInstallAttribution.h"
#include "engine/services/attribution/LocalRevenueAttribution.h"
#include "support/TestWorld.h"

using namespace engine;
using services_test::ReadText;
using testing_support::TestWorld;

namespace {

constexpr const char* kFileAdKey = "1a2b3c4d5";
constexpr const char* kFileAttributionKey = "FILEKEY0123456789ABCDEFGHIJKLMNO";
constexpr const char* kEnvAdKey = "9f8e7d6c5";
constexpr const char* kEnvAttributionKey = "ENVKEY00123456789ABCDEFGHIJKLMNO";

class ServiceKeysTest : public TestWorld {
 protected:
  std::map<std::string, std::string> environment;
  ServiceKeys::Environment Env() {
    // Reads the map at call time, so a test fills it before Load. An absent name gives nullopt,
    // while one that is set but empty gives an empty text. The lambda holds this and must not
    // outlive the fixture.
    return [this](const std::string& name) -> std::optional<std::string> {
      auto it = environment.find(name);
      if (it == environment.end()) return std::nullopt;
      return it->second;
    };
  }
  std::string WriteKeys(const std::string& text) {
    const std::string path = dataFolder.path + "/services.json";
    EXPECT_EQ(FileSystem::WriteAllText(path, text), FileSystem::WriteResult::Written);
    return path;
  }
  std::string KeyFile() {
    // The raw strings stop at the JSON quotes, so the keys land between them. The std::string
    // wrapper is needed because two plain char pointers cannot be added.
    return WriteKeys(std::string(R"({"adAppKey": ")") + kFileAdKey + R"(", "attributionDevKey": ")" +
                     kFileAttributionKey + R"("})");
  }
  bool LogMentions(const std::string& text) {
    for (const auto& l : world.log().lines())
      if (l.text.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ServiceKeysTest, ReadsBothKeysFromTheFile) {
  const auto keys = ServiceKeys::Load(KeyFile(), world.log(), Env());
  EXPECT_EQ(keys.adAppKey(), kFileAdKey);
  EXPECT_EQ(keys.attributionDevKey(), kFileAttributionKey);
  EXPECT_EQ(keys.adAppKeySource(), KeySource::File);
  EXPECT_TRUE(keys.MissingKeys().empty());
  EXPECT_EQ(keys.Describe(), "adAppKey: file, attributionDevKey: file");
}

TEST_F(ServiceKeysTest, EnvironmentVariablesOverrideTheFileOneKeyAtATime) {
  environment["JUICESTAND_AD_APP_KEY"] = kEnvAdKey;
  environment["JUICESTAND_ATTRIBUTION_KEY"] = "";  // set but empty: the file's key stands
  const auto keys = ServiceKeys::Load(KeyFile(), world.log(), Env());
  EXPECT_EQ(keys.adAppKey(), kEnvAdKey);
  EXPECT_EQ(keys.adAppKeySource(), KeySource::Environment);
  EXPECT_EQ(keys.attributionDevKey(), kFileAttributionKey);
}

TEST_F(ServiceKeysTest, ReadsTheProcessEnvironment) {
  ::setenv("JUICESTAND_ATTRIBUTION_KEY", kEnvAttributionKey, 1);
  // Without a third argument Load asks the process environment. The variable is removed before the
  // checks, so the result must hold its own copy and later tests do not see the value.
  const auto keys = ServiceKeys::Load(dataFolder.path + "/none.json", world.log());
  ::unsetenv("JUICESTAND_ATTRIBUTION_KEY");
  EXPECT_EQ(keys.attributionDevKey(), kEnvAttributionKey);
  EXPECT_EQ(keys.attributionDevKeySource(), KeySource::Environment);
}

TEST_F(ServiceKeysTest, ReportsAbsentEmptyOrMisformedKeysAsMissingWithoutQuotingThem) {
  struct Case {
    const char* file;
    std::vector<std::string> missing;
  };
  // In order: both keys absent, one empty, both misformed, one a number instead of text, and a
  // file cut off in mid-object. In the last the ad key is well formed, but a file that cannot be
  // parsed yields neither key. "NOTHEX!!!" is as long as kFileAdKey, so its characters are what
  // rule it out.
  const Case cases[] = {
      {R"({})", {"adAppKey", "attributionDevKey"}},
      {R"({"adAppKey": "", "attributionDevKey": "FILEKEY0123456789ABCDEFGHIJKLMNO"})", {"adAppKey"}},
      {R"({"adAppKey": "NOTHEX!!!", "attributionDevKey": "too-short-secret"})", {"adAppKey", "attributionDevKey"}},
      {R"({"adAppKey": 123456789})", {"adAppKey", "attributionDevKey"}},
      {R"({"adAppKey": "1a2b3c4d5", )", {"adAppKey", "attributionDevKey"}},
  };
  for (const Case& c : cases) {
    world.log().Clear();
    const auto keys = ServiceKeys::Load(WriteKeys(c.file), world.log(), Env());
    EXPECT_EQ(keys.MissingKeys(), c.missing) << c.file;
    EXPECT_FALSE(LogMentions("NOTHEX") || LogMentions("too-short-secret") || LogMentions("1a2b3c4d5")) << c.file;
  }
  // A missing file is no error: the environment may hold the keys.
  world.log().Clear();
  const auto none = ServiceKeys::Load(dataFolder.path + "/none.json", world.log(), Env());
  EXPECT_EQ(none.MissingKeys().size(), 2u);
  EXPECT_TRUE(world.log().lines().empty());
}

TEST_F(ServiceKeysTest, TheShippedKeysFileHoldsBothPlaceholderKeys) {
  // Four parent_path calls climb from the file through services, engine and tests to the project
  // root; moving this file to another depth changes the number needed.
  const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
  const auto keys = ServiceKeys::Load((root / "assets/services.json").string(), world.log(), Env());
  EXPECT_TRUE(keys.MissingKeys().empty()) << keys.Describe();
  EXPECT_TRUE(world.log().lines().empty());
}

// The whole start-up with real-looking keys: nothing the services log or write may
// contain either key's text.
TEST_F(ServiceKeysTest, KeysNeverReachTheLogOrTheServiceFiles) {
  environment["JUICESTAND_AD_APP_KEY"] = "nothex!!!";  // misformed: warned about by name
  const auto keys = ServiceKeys::Load(KeyFile(), world.log(), Env());
  world.log().Log("service keys: " + keys.Describe());

  auto& services = world.system<Services>();
  services.InstallAnalytics(std::make_unique<LocalAnalytics>(world, dataFolder.path));
  services.InstallAds(std::make_unique<SimulatedAdNetwork>(world));
  services.InstallInstallAttribution(std::make_unique<LocalInstallAttribution>(world, dataFolder.path));
  services.InstallRevenueAttribution(std::make_unique<LocalRevenueAttribution>(world, dataFolder.path));
  services.SubscribeAnalyticsToImpressionData();

  services.ads().SetConsent(true);
  // The dereference needs a key to be present: the environment's is misformed, so the one from the
  // file has to stand in.
  services.ads().Init(*keys.adAppKey());
  services.ads().Init(*keys.adAppKey());  // warned about, again without the key
  services.revenueAttribution().Start();
  services.analytics().Initialize();
  services.installAttribution().GetInstance(*keys.attributionDevKey()).SetAppStoreType(AppStoreType::GooglePlay);
  services.installAttribution().Connect();
  StepSeconds(1.0);
  services.ads().ShowRewardedVideo("speedRewarded");
  StepSeconds(6.0);

  // The searches below would also pass on an empty log, so there must be something to search; the
  // two exists checks at the end do the same for the files.
  ASSERT_FALSE(world.log().lines().empty());
  for (const char* key : {kFileAdKey, kFileAttributionKey, "nothex!!!"}) {
    EXPECT_FALSE(LogMentions(key)) << key;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.path)) {
      // services.json is the input that KeyFile wrote into this same folder and does hold the
      // file's keys, so it is left out.
      if (!entry.is_regular_file() || entry.path().filename() == "services.json") continue;
      EXPECT_EQ(ReadText(entry.path().string()).find(key), std::string::npos) << key << " in " << entry.path();
    }
  }
  EXPECT_TRUE(std::filesystem::exists(LocalAnalytics::FilePath(dataFolder.path)));
  EXPECT_TRUE(std::filesystem::exists(LocalInstallAttribution::FilePath(dataFolder.path)));
}

}  // namespace
