// Recordings of play and their replays: a replay of the autopilot's two levels and of
// a window session ends with the session's save and analytics log byte for byte; a
// person's taps and drags, made by hand, lead through the tutorial's first stages; and
// a recording that is cut short, from another version, out of order or not JSON is
// refused with its reason.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ShippedGameOptions.h"
#include "app/Version.h"
#include "app/autopilot/AutoplayCommand.h"
#include "app/replay/RecordingFile.h"
#include "app/replay/ReplayCommand.h"
#include "app/window/PlayCommand.h"
#include "engine/core/FileSystem.h"
#include "engine/core/JsonValues.h"
#include "support/GameFixture.h"

namespace {

using testing_support::ShippedGameOptions;
using testing_support::TempFolder;

std::string Text(const std::string& path) { return engine::FileSystem::ReadAllText(path).value_or("<missing>"); }

std::string FixturePath(const char* name) {
  return (std::filesystem::path(__FILE__).parent_path() / "../replays" / name).lexically_normal().string();
}

// Replays `file` quietly into a new folder under `folder`; the exit status.
int Replay(const std::string& file, const std::string& dataDir, std::optional<int64_t> until = std::nullopt) {
  app::Options o = ShippedGameOptions(dataDir);
  o.command = app::Command::Replay;
  o.replayFile = file;
  o.untilFrame = until;
  return app::RunReplay(o);
}

// No display named while it lives, so the window program's pictures open no preview window.
class NoDisplay {
 public:
  NoDisplay() {
    for (Kept& k : _kept) {
      if (const char* v = std::getenv(k.name)) k.value = v;
      ::unsetenv(k.name);
    }
  }
  ~NoDisplay() {
    for (const Kept& k : _kept)
      if (k.value) ::setenv(k.name, k.value->c_str(), 1);
  }

 private:
  struct Kept {
    const char* name;
    std::optional<std::string> value;
  };
  Kept _kept[2] = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
};

void ExpectSameEnd(const std::string& played, const std::string& replayed) {
  const std::string save = Text(played + "/Saves/app_data.dat");
  EXPECT_NE(save, "<missing>");
  EXPECT_EQ(Text(replayed + "/Saves/app_data.dat"), save) << "the save";
  const std::string analytics = Text(played + "/services/analytics.jsonl");
  const std::string again = Text(replayed + "/services/analytics.jsonl");
  EXPECT_GT(analytics.size(), 1000u);
  EXPECT_TRUE(again == analytics) << "the analytics log differs (" << again.size() << " bytes against "
                                  << analytics.size() << ")";
}

TEST(Replay, TwoLevelsOfTheAutopilotEndWithItsSaveAndAnalyticsLog) {
  TempFolder folder;
  app::Options o = ShippedGameOptions(folder.path + "/played");
  o.command = app::Command::Autoplay;
  o.levels = 2;
  o.seed = 4;
  o.recordFile = folder.path + "/autoplay.jsonl";
  ASSERT_EQ(app::RunAutoplay(o), 0);

  ASSERT_EQ(Replay(o.recordFile, folder.path + "/replayed"), 0);
  ExpectSameEnd(folder.path + "/played", folder.path + "/replayed");
  // The replay plays the input alone: the autopilot's levels are done in it too.
  EXPECT_EQ(engine::ParseJson(Text(folder.path + "/replayed/Saves/app_data.dat")).value.value("levelNumber", 0), 3);
}

TEST(Replay, AWindowSessionEndsWithItsSaveAndAnalyticsLog) {
  // The window program's picture mode, which steps the game as the window does, played by the autopilot
  // on a phone-sized screen through the tutorial, from a save that had started it.
  const NoDisplay noDisplay;  // no preview window
  TempFolder folder;
  const std::string played = folder.path + "/played";
  ASSERT_EQ(engine::FileSystem::WriteAllText(played + "/Saves/app_data.dat",
                                             R"({"coin":7,"levelNumber":1,"tutorialStage":0})"),
            engine::FileSystem::WriteResult::Written);
  app::Options o = ShippedGameOptions(played);
  o.command = app::Command::Play;
  o.autopilot = true;
  o.frames = 2400;
  o.width = 540;
  o.height = 960;
  o.screenshotFile = folder.path + "/last.png";
  o.recordFile = folder.path + "/window.jsonl";
  ASSERT_EQ(app::RunPlay(o), 0);

  const std::string recording = Text(o.recordFile);
  EXPECT_NE(recording.find(R"({"f":0,"screen":[540,960]})"), std::string::npos) << "the screen it played on";
  EXPECT_NE(recording.find(R"("startingSave":"{\"coin\":7)"), std::string::npos) << "the save it started from";
  ASSERT_EQ(Replay(o.recordFile, folder.path + "/replayed"), 0);
  ExpectSameEnd(played, folder.path + "/replayed");
}

// A person's taps and drags on a 540x960 screen, written by hand: tap the crate, wait
// while the tank's juice is served, tap "Go outside", drag the joystick down and right
// onto the path, then left under the first tree, let go, and swipe left and right.
TEST(Replay, APersonsTapsAndDragsLeadThroughTheTutorialsFirstStages) {
  struct Stop {
    int64_t frame;
    int stage;
    const char* after;
  };
  const std::vector<Stop> stops = {
      {30, 2, "the crate is tapped open"},           {2110, 4, "Go outside is tapped"},
      {2300, 5, "the walk out to the path"},         {2420, 6, "the walk under the tree"},
      {2700, 7, "the swipes shake the lemons down"},
  };
  for (const Stop& stop : stops) {
    TempFolder folder;
    const int64_t until = stop.frame;
    ASSERT_EQ(Replay(FixturePath("tutorial-first-stages.jsonl"), folder.path, until), 0) << stop.after;
    const auto save = engine::ParseJson(Text(folder.path + "/Saves/app_data.dat"));
    EXPECT_EQ(save.value.value("tutorialStage", -1), stop.stage) << "after " << stop.after;
  }
}

TEST(Replay, BadRecordingsAreRefusedWithTheirReason) {
  const std::string good = Text(FixturePath("tutorial-first-stages.jsonl"));
  ASSERT_NE(good, "<missing>");
  const auto lines = [&good] {
    std::vector<std::string> out;
    for (size_t at = 0; at < good.size();) {
      const size_t nl = good.find('\n', at);
      out.push_back(good.substr(at, nl - at + 1));
      at = nl + 1;
    }
    return out;
  }();
  const auto join = [](const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& p : parts) text += p;
    return text;
  };
  std::vector<std::string> withoutEnd(lines.begin(), lines.end() - 1);
  std::vector<std::string> swapped = lines;
  std::swap(swapped[3], swapped[4]);  // a release at frame 26 after the press at frame 2100
  std::string otherVersion = good;
  otherVersion.replace(otherVersion.find(app::kVersion), std::string(app::kVersion).size(), "0.0.9");
  std::string otherFormat = good;
  otherFormat.replace(otherFormat.find("\"format\":1"), 10, "\"format\":2");
  std::vector<std::string> badJson = lines;
  badJson[3] = "{\"f\":30,\"touch\":\"down\",\"finger\":0,\"x\":1 2}\n";
  std::vector<std::string> unknown = lines;
  unknown[3] = "{\"f\":30,\"joystick\":[1,0]}\n";
  std::vector<std::string> noTime = lines;
  noTime[3] = "{\"f\":30,\"frameTime\":0}\n";

  struct Case {
    const char* name;
    std::string text;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"no end line", join(withoutEnd), "the recording is truncated: no end line after line 138"},
      {"cut inside a line", join({lines.begin(), lines.begin() + 9}) + lines[9].substr(0, 15),
       "line 10 is cut short (the file is truncated)"},
      {"another version", otherVersion,
       std::string("the recording was made by juicestand 0.0.9 and this is juicestand ") + app::kVersion +
           ", which replays only its own recordings"},
      {"another format", otherFormat, "the recording has format 2; this game reads format 1"},
      {"frames out of order", join(swapped),
       "line 5 is for frame 26, after an input for frame 2100: frames out of order"},
      {"bad JSON", join(badJson), "line 4 is not JSON"},
      {"no input", join(unknown), "line 4 is no input that a recording holds"},
      {"no frame time", join(noTime), "line 4 \"frameTime\" is not above 0 and at most 1 second"},
      {"input after the end", good + lines[3], "line 140 comes after the end line"},
      {"not a recording", "{\"coin\":3}\n", "line 1 is not the header of a juicestand recording"},
      {"empty", "\n \n", "the recording is empty"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(app::RecordingFile::Parse(c.text, error)) << c.name;
    EXPECT_EQ(error, c.reason) << c.name;
  }
  // The command says so and plays nothing.
  TempFolder folder;
  const std::string file = folder.path + "/bad.jsonl";
  ASSERT_EQ(engine::FileSystem::WriteAllText(file, cases[2].text), engine::FileSystem::WriteResult::Written);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Replay(file, folder.path + "/data"), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "juicestand: cannot replay " + file + ": " + cases[2].reason + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path + "/data/Saves"));
}

}  // namespace
