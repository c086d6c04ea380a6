// The settings panel of a real level, worked by taps and a drag as a player does:
// the HUD's settings button opens it, its switches and slider change what is heard
// and are kept for the next game, and its way back closes it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ObjectNames.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/GameCues.h"
#include "game/audio/SoundSettingsFile.h"
#include "game/core/EventManager.h"
#include "support/GameFixture.h"
#include "support/PointerDriver.h"

using namespace engine;

namespace {

// Drives the panel by screen positions alone and judges it by three results: the texts on show,
// what the audio record heard, and the settings file on disk.
class SettingsPanelLevelTest : public testing_support::GameFixture {
 protected:
  std::shared_ptr<AudioRecord> record;
  std::unique_ptr<testing_support::PointerDriver> finger;

  // Listening starts only after the launch and a second of play, so the record is empty when a
  // test begins and its cue lists hold nothing but what the test caused.
  void SetUp() override {
    GameFixture::SetUp();
    LaunchPastTheTutorial();
    StepSeconds(1.0);
    Listen();
  }
  // The audio system owns the recorder, while the record is shared with it so the test can go on
  // reading. Both the recorder and the finger are tied to the current world, so this must be
  // called again after a Restart.
  void Listen() {
    record = std::make_shared<AudioRecord>();
    world->system<AudioSystem>().Install(std::make_unique<RecordingAudio>(record));
    finger = std::make_unique<testing_support::PointerDriver>(*world, dt);
  }
  // Takes the first match. The optional second name is compared with the direct parent only, which
  // tells apart the switches of the sound and music rows, as they share one name. A missing object
  // throws, since a reference cannot stand for nothing.
  SceneObject& Named(const char* name, const char* under = nullptr) {
    for (RectTransform* r : world->FindObjectsOfType<RectTransform>(true)) {
      if (r->sceneObject().name != name) continue;
      if (under && r->transform().parent()->sceneObject().name != under) continue;
      return r->sceneObject();
    }
    throw std::runtime_error(std::string("nothing named ") + name);
  }
  Vector2 CentreOf(SceneObject& o) {
    const Rect r = o.GetComponent<RectTransform>()->screenRect();
    return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
  }
  void TapOn(SceneObject& o) {
    finger->Tap(CentreOf(o));
    Step(2);
  }
  bool PanelOpen() { return Named("Window", content::names::kSettingsPanel).activeSelf(); }
  std::string SwitchText(const char* row) {
    return Named(content::names::kSettingsSwitch, row).GetComponentInChildren<Label>()->text;
  }
  void OpenPanel() {
    TapOn(Named(content::names::kSettingsButton));
    StepSeconds(0.5);  // it grows in
    ASSERT_TRUE(PanelOpen());
  }
  std::string SettingsFileText() const {
    return FileSystem::ReadAllText(game::SoundSettingsFile::PathIn(dataFolder.path)).value_or("<none>");
  }
};

TEST_F(SettingsPanelLevelTest, TheSettingsButtonOpensThePanelAndBackClosesIt) {
  ASSERT_FALSE(PanelOpen());
  OpenPanel();
  EXPECT_EQ(SwitchText(content::names::kSoundRow), "ON");
  EXPECT_EQ(SwitchText(content::names::kMusicRow), "ON");
  EXPECT_EQ(Named("Percent").GetComponent<Label>()->text, "80%");
  TapOn(Named(content::names::kSettingsBackButton));
  EXPECT_FALSE(PanelOpen());
  // One tap for the settings button and one for the way back. Waiting for the panel to grow in
  // adds no cue.
  EXPECT_EQ(record->cues(), (std::vector<std::string>{game::cues::kTap, game::cues::kTap}));
  EXPECT_EQ(SettingsFileText(), "<none>") << "looking changes nothing";
}

TEST_F(SettingsPanelLevelTest, SwitchesAndTheSliderChangeWhatIsHeardAndTheNextGameKeepsThem) {
  OpenPanel();
  TapOn(Named(content::names::kSettingsSwitch, content::names::kSoundRow));
  EXPECT_EQ(SwitchText(content::names::kSoundRow), "OFF");
  TapOn(Named(content::names::kSettingsSwitch, content::names::kMusicRow));
  EXPECT_EQ(SwitchText(content::names::kMusicRow), "OFF");
  EXPECT_FLOAT_EQ(record->musicGain, 0.0f);

  // The volume: pressed near the left of the slider and dragged to a quarter of it.
  SceneObject& slider = Named(content::names::kVolumeSlider);
  const Rect track = slider.GetComponent<RectTransform>()->screenRect();
  const float y = track.y + track.height / 2.0f;
  // The value follows where the finger is, not how far it moved. Pressed at 0.05 and dragged by
  // 0.20 it must end at 0.25, whereas adding the movement to the starting 80% would end at the
  // top.
  finger->Press({track.x + track.width * 0.05f, y});
  finger->DragTo({track.x + track.width * 0.25f, y}, 2);
  EXPECT_NEAR(world->system<AudioSystem>().levels().volume, 0.25f, 0.01f) << "heard while dragged";
  EXPECT_EQ(SettingsFileText().find("0.25"), std::string::npos) << "kept only once let go";
  finger->Release();
  Step();
  EXPECT_EQ(Named("Percent").GetComponent<Label>()->text, "25%");

  TapOn(Named(content::names::kSettingsBackButton));
  EXPECT_FALSE(PanelOpen());
  // With sound on this event plays the coin cue, as the end of this test shows. Here it must leave
  // the record as it was.
  world->system<game::EventManager>().OnCoinCollected(10);
  EXPECT_EQ(record->cues(), std::vector<std::string>(2, game::cues::kTap))
      << "the tap that opened the panel and the one that turned the sound off; then nothing";
  // The whole file is compared, with its key order and closing newline. The volume has to be
  // written as 0.25 exactly, though the live value above was allowed to be 0.01 off.
  EXPECT_EQ(SettingsFileText(), R"({"music":false,"sound":false,"volume":0.25})"
                                "\n");

  Restart();
  StepSeconds(1.0);
  Listen();
  // Nothing has been touched since the restart, so these levels can only have come from what the
  // last game kept.
  EXPECT_EQ(world->system<AudioSystem>().levels(), (AudioLevels{false, false, 0.25f}));
  world->system<game::EventManager>().OnCoinCollected(10);
  EXPECT_TRUE(record->plays.empty()) << "silent from the start";
  EXPECT_FLOAT_EQ(record->musicGain, 0.0f);
  OpenPanel();
  EXPECT_EQ(SwitchText(content::names::kSoundRow), "OFF");
  TapOn(Named(content::names::kSettingsSwitch, content::names::kSoundRow));
  EXPECT_EQ(SwitchText(content::names::kSoundRow), "ON");
  world->system<game::EventManager>().OnCoinCollected(10);
  // This has to be an ASSERT: calling back() on an empty list is undefined, so the test must stop
  // here if nothing was played.
  ASSERT_FALSE(record->plays.empty());
  EXPECT_EQ(record->plays.back().cue, game::cues::kCoin);
  // The cue's gain equals the kept volume, so turning the sound back on must not reset the
  // slider's value.
  EXPECT_FLOAT_EQ(record->plays.back().gain, 0.25f);
}

}  // namespace
