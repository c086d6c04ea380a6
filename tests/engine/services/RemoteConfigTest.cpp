/*
 * Checks the lookup order of configuration values: what Load read comes first, then an installed
 * default, then the default passed to GetValue. The tests write small JSON files into the data
 * folder, load them and ask for keys as text. Load makes the configuration ready even when the
 * file is missing or malformed, whereas installing defaults does not. Problems show in the
 * returned result, in the log or in both.
 */
#include "engine/core/FileSystem.h"
#include "engine/services/Services.h"
#include "engine/services/analytics/RemoteConfig.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class RemoteConfigTest : public TestWorld {
 protected:
  RemoteConfig& config = world.system<Services>().remoteConfig();
  // Returns the path so that a call can stand inside Load or InstallDefaults; writing the same
  // name again replaces the earlier text.
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = dataFolder.path + "/" + name;
    EXPECT_EQ(FileSystem::WriteAllText(path, text), FileSystem::WriteResult::Written);
    return path;
  }
};

TEST_F(RemoteConfigTest, IsNotReadyAndGivesTheCallersDefaultUntilRead) {
  EXPECT_FALSE(config.IsReady());
  EXPECT_EQ(config.GetValue("target_framerate", "60"), "60");
}

TEST_F(RemoteConfigTest, ReadsTextsNumbersAndBooleansAsText) {
  const auto path = Write("remote.json", R"({"target_framerate": 30, "investor_mult": 2.5,
                                             "greeting": "hi", "event_on": true})");
  EXPECT_EQ(config.Load(path), RemoteConfigRead::Read);
  EXPECT_TRUE(config.IsReady());
  EXPECT_EQ(config.GetValue("target_framerate", "60"), "30");
  EXPECT_EQ(config.GetValue("investor_mult", "1"), "2.5");
  EXPECT_EQ(config.GetValue("greeting", ""), "hi");
  EXPECT_EQ(config.GetValue("event_on", "false"), "true");
  EXPECT_EQ(config.GetValue("absent", "fallback"), "fallback");
}

TEST_F(RemoteConfigTest, AMissingFileLeavesTheDefaultsInForce) {
  config.InstallDefault("investor_mult", "1.5");
  EXPECT_EQ(config.Load(dataFolder.path + "/none.json"), RemoteConfigRead::Missing);
  EXPECT_TRUE(config.IsReady());
  // With no file read, the installed 1.5 wins over the caller's 9, and a key without an installed
  // default falls to the caller's 60.
  EXPECT_EQ(config.GetValue("investor_mult", "9"), "1.5");
  EXPECT_EQ(config.GetValue("target_framerate", "60"), "60");
}

TEST_F(RemoteConfigTest, AMalformedFileWarnsAndDropsWhatWasReadBefore) {
  config.InstallDefault("target_framerate", "45");
  ASSERT_EQ(config.Load(Write("good.json", R"({"target_framerate": "30", "investor_mult": "3"})")),
            RemoteConfigRead::Read);
  struct Case {
    const char* text;
    const char* warning;
  };
  // 1e400 is well-formed JSON but exceeds the largest double, about 1.8e308, so the parser refuses
  // it, and the warning then names the key.
  for (const Case& c :
       {Case{"{\"target_framerate\": ", "is not valid JSON"}, Case{"[1, 2]", "must hold one JSON object"},
        Case{"{\"investor_mult\": 1e400}", "is not valid JSON at key \"investor_mult\""}}) {
    // Cleared so that a warning from the previous pass cannot satisfy this one's checks.
    world.log().Clear();
    ASSERT_EQ(config.Load(Write("bad.json", c.text)), RemoteConfigRead::Malformed) << c.text;
    EXPECT_TRUE(config.IsReady());
    EXPECT_TRUE(world.log().Contains(c.warning)) << c.text;
    EXPECT_TRUE(world.log().Contains("bad.json")) << "the warning names the file";
    // The 30 from good.json is gone and the installed 45 applies; investor_mult has no installed
    // default, so its 3 gives way to the caller's 1.
    EXPECT_EQ(config.GetValue("target_framerate", "60"), "45");
    EXPECT_EQ(config.GetValue("investor_mult", "1"), "1");
  }
}

TEST_F(RemoteConfigTest, SkipsValuesThatAreNotTextWithAWarningNamingTheKey) {
  // The nested object costs only its own key; the rest of the file is still read.
  config.Load(Write("remote.json", R"({"target_framerate": {"min": 30}, "investor_mult": "2"})"));
  EXPECT_EQ(config.GetValue("target_framerate", "60"), "60");
  EXPECT_EQ(config.GetValue("investor_mult", "1"), "2");
  EXPECT_TRUE(world.log().Contains("key \"target_framerate\""));
}

TEST_F(RemoteConfigTest, InstalledDefaultsComeBetweenTheFileAndTheCallersDefault) {
  EXPECT_EQ(config.InstallDefaults(Write("defaults.json", R"({"target_framerate": 60, "investor_mult": "1.2"})")),
            RemoteConfigRead::Read);
  EXPECT_FALSE(config.IsReady()) << "defaults alone are not a read configuration";
  config.Load(Write("remote.json", R"({"investor_mult": "4"})"));
  EXPECT_EQ(config.GetValue("investor_mult", "1"), "4");
  // The file lacks this key, so the installed 60 beats the caller's 30.
  EXPECT_EQ(config.GetValue("target_framerate", "30"), "60");
  EXPECT_EQ(config.InstallDefaults(dataFolder.path + "/none.json"), RemoteConfigRead::Missing);
  EXPECT_TRUE(world.log().Contains("no defaults file"));
}

}  // namespace
