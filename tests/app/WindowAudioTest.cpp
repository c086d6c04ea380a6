// The window's audio device, run through SDL's disk audio driver, which writes every
// sample the device plays to a file: with sound and music off the file stays silent;
// with either on it is not.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "ShippedGameOptions.h"
#include "app/GameRuntime.h"
#include "app/window/SdlAudio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FileSystem.h"
#include "game/audio/SoundSettingsFile.h"
#include "game/core/EventManager.h"
#include "support/TestWorld.h"

namespace {

// One setting of the audio levels and whether the device should then be heard. The levels are
// given as sound on, music on, volume.
struct Choice {
  const char* name;
  engine::AudioLevels levels;
  bool heard;
};

void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

class WindowAudioTest : public ::testing::TestWithParam<Choice> {
 protected:
  testing_support::TempFolder folder;

  void SetUp() override {
    // Both the hint and the file name must be in place before the device opens, which happens in
    // the test body. TearDown takes them back so that later tests in the process get the usual
    // driver.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
    setenv("SDL_DISKAUDIOFILE", samplesPath().c_str(), 1);
  }
  void TearDown() override {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    unsetenv("SDL_DISKAUDIOFILE");
  }
  std::string dataDir() const { return folder.path + "/data"; }
  std::string samplesPath() const { return folder.path + "/samples.raw"; }

  std::vector<float> Samples() const {
    std::ifstream in(samplesPath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Whole floats only: 4098 bytes would give 1024 samples and drop the last two bytes. A file
    // that cannot be opened gives no samples, which the test's check on the count catches.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }
};

// The level's music, a few coins and a purchase, over half a second of real time.
TEST_P(WindowAudioTest, TheDeviceWritesSilenceOnlyWhenSoundAndMusicAreOff) {
  // Written before Boot, so that the game finds these levels when it starts.
  engine::FileSystem::WriteAllText(game::SoundSettingsFile::PathIn(dataDir()),
                                   game::SoundSettingsFile::ToJson(GetParam().levels));
  std::string error;
  auto runtime = app::GameRuntime::Boot(testing_support::ShippedGameOptions(dataDir()), error);
  ASSERT_TRUE(runtime) << error;
  engine::World& world = runtime->world();
  for (int i = 0; i < 8; ++i) world.Frame(1.0f / 64.0f);  // the level is up
  app::SdlAudio::InstallIn(world);
  // With another driver no samples file would be written, so the test stops here.
  ASSERT_TRUE(world.log().Contains("disk audio driver")) << "the device opened";
  // Coins come at frames 0, 8, 16 and 24 and the purchase at frame 16, so the sound effects are
  // spread over the run.
  for (int i = 0; i < 32; ++i) {
    if (i % 8 == 0) world.system<game::EventManager>().OnCoinCollected(5);
    if (i == 16) world.system<game::EventManager>().PurchaseMade.Raise();
    world.Frame(1.0f / 64.0f);
    // The device plays in real time, not in game time: 32 waits of 16 ms give it about 512 ms to
    // write samples. Without them the loop could end before much was played.
    SDL_Delay(16);
  }
  runtime.reset();  // the device closes with the world

  const std::vector<float> samples = Samples();
  // Guards the silent cases: an empty file would also have a peak of zero.
  ASSERT_GT(samples.size(), 4096u) << "the device played";
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  if (GetParam().heard) {
    EXPECT_GT(peak, 0.02f);
    EXPECT_LE(peak, 1.0f);
  } else {
    // Exactly zero, not merely quiet: a single faint sample fails the test.
    EXPECT_EQ(peak, 0.0f);
  }
}

// NoVolume leaves both switches on and still expects silence, so the volume alone must be able to
// mute. The two last cases turn on one switch each, so neither can hide behind the other.
INSTANTIATE_TEST_SUITE_P(Settings, WindowAudioTest,
                         testing::Values(Choice{"AllOff", {false, false, 0.8f}, false},
                                         Choice{"NoVolume", {true, true, 0.0f}, false},
                                         Choice{"MusicOnly", {false, true, 0.8f}, true},
                                         Choice{"SoundOnly", {true, false, 0.8f}, true}),
                         [](const testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

}  // namespace
