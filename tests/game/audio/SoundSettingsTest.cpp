// The sound settings' own file beside the save: written as the player changes them,
// read back by the next game, and read leniently when damaged, in a real level.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/FileSystem.h"
#include "game/audio/SoundSettingsFile.h"
#include "game/audio/SoundSettingsKeeper.h"
#include "support/GameFixture.h"

using engine::AudioLevels;
using game::SoundSettingsFile::Parse;

namespace {

// The two flags differ in two of the cases, so a writer or reader that swapped them would fail; 0
// and 1 try both ends of the volume.
TEST(SoundSettingsFile, WhatIsWrittenReadsBackTheSame) {
  for (const AudioLevels& levels : {AudioLevels{}, AudioLevels{false, true, 0.35f}, AudioLevels{true, false, 0.0f},
                                    AudioLevels{false, false, 1.0f}}) {
    const game::SoundSettingsReading reading = Parse(game::SoundSettingsFile::ToJson(levels));
    // The message is built only when the check fails, so the warning is dereferenced only when
    // there is one.
    EXPECT_FALSE(reading.warning) << *reading.warning;
    EXPECT_EQ(reading.levels, levels) << game::SoundSettingsFile::ToJson(levels);
  }
}

struct Damage {
  const char* name;
  const char* text;
  AudioLevels expected;  // what is still read, the defaults for the rest
};

// GoogleTest finds this by argument lookup and shows the case's name in place of the raw bytes of
// the struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// The parameter comes in through WithParamInterface because GameFixture is already a test fixture;
// TestWithParam would bring in a second testing::Test base.
class SoundSettingsDamageTest : public testing_support::GameFixture, public testing::WithParamInterface<Damage> {
 protected:
  std::string settingsPath() const { return game::SoundSettingsFile::PathIn(dataFolder.path); }
};

// A damaged file gives a warning and the defaults for what cannot be read; the save
// beside it is untouched, and the next change writes a whole file again.
TEST_P(SoundSettingsDamageTest, GivesAWarningAndTheDefaultsAndLosesNothingElse) {
  game::SaveData save;
  save.tutorialStage = game::kTutorialStageOfANewLevel;
  // 77 is a marker: reading it back after the launch shows that the damaged settings did not cost
  // the player the save.
  save.coin = 77;
  WriteSave(save);
  // The damaged text must be in place before Launch, so that the starting game is what meets it.
  engine::FileSystem::WriteAllText(settingsPath(), GetParam().text);
  Launch();
  Step(4);
  EXPECT_EQ(world->system<engine::AudioSystem>().levels(), GetParam().expected);
  EXPECT_TRUE(world->log().Contains("sound settings")) << "a warning names the file";
  EXPECT_EQ(ReadSave().coin, 77);
  EXPECT_FALSE(std::filesystem::exists(savePath() + ".corrupt")) << "the save is not touched";

  // Only the volume differs from what was read, so the file read back below must hold the flags as
  // well as the new volume.
  AudioLevels changed = GetParam().expected;
  changed.volume = 0.5f;
  world->system<game::SoundSettingsKeeper>().Change(changed);
  const auto text = engine::FileSystem::ReadAllText(settingsPath());
  ASSERT_TRUE(text);
  const game::SoundSettingsReading again = Parse(*text);
  EXPECT_FALSE(again.warning);
  EXPECT_EQ(again.levels, changed);
}

// Each key is judged alone: with "off" for the sound flag, that flag falls back to true while
// music false and volume 0.25 are kept. A volume of 4 becomes the default 0.8 and is not clamped
// to 1. Text that is no JSON object, the empty file included, gives all the defaults.
INSTANTIATE_TEST_SUITE_P(
    Files, SoundSettingsDamageTest,
    testing::Values(Damage{"NotJson", "{\"sound\": fal", AudioLevels{}},
                    Damage{"AnArray", "[false, false]", AudioLevels{}}, Damage{"Empty", "", AudioLevels{}},
                    Damage{"AFlagOfTheWrongKind", R"({"sound": "off", "music": false, "volume": 0.25})",
                           AudioLevels{true, false, 0.25f}},
                    Damage{"AVolumeOutOfRange", R"({"sound": false, "volume": 4})", AudioLevels{false, true, 0.8f}},
                    Damage{"AVolumeThatIsText", R"({"volume": "loud", "music": false})",
                           AudioLevels{true, false, 0.8f}}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

class SoundSettingsLevelTest : public testing_support::GameFixture {};

TEST_F(SoundSettingsLevelTest, AFolderInThePlaceOfTheFileGivesTheDefaultsAndTheGamePlaysOn) {
  // A folder under the file's own name can be neither read nor overwritten as a file, so loading
  // and saving both fail.
  std::filesystem::create_directories(game::SoundSettingsFile::PathIn(dataFolder.path));
  LaunchPastTheTutorial();
  Step(4);
  EXPECT_EQ(world->system<engine::AudioSystem>().levels(), AudioLevels{});
  EXPECT_TRUE(world->log().Contains("sound settings"));
  // The write fails and is logged, yet the new levels still reach the audio system.
  world->system<game::SoundSettingsKeeper>().Change({false, false, 0.5f});
  EXPECT_TRUE(world->log().Contains("Cannot write the sound settings"));
  EXPECT_FALSE(world->system<engine::AudioSystem>().levels().soundOn) << "heard at once all the same";
}

// A file that is absent is the normal state of a new game, so unlike a damaged one it gives no
// warning, and launching does not create it.
TEST_F(SoundSettingsLevelTest, AFreshGameHasNoFileAndNoWarningUntilAChoiceIsMade) {
  LaunchPastTheTutorial();
  Step(4);
  EXPECT_EQ(world->system<engine::AudioSystem>().levels(), AudioLevels{});
  EXPECT_FALSE(world->log().Contains("sound settings"));
  EXPECT_FALSE(std::filesystem::exists(game::SoundSettingsFile::PathIn(dataFolder.path)));
}

}  // namespace
