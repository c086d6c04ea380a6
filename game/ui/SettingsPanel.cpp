/*
 * Shows the audio levels held by SoundSettingsKeeper and sends the player's choices back to it.
 * The panel stores no levels itself: each handler copies the keeper's, changes one field, hands
 * the whole set over and calls Show, which reads the keeper again.
 */
#include "game/ui/SettingsPanel.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/audio/SoundSettingsKeeper.h"

namespace game {

namespace {

// The caption is looked for on the button's first child alone, so a label placed elsewhere keeps
// its text. The tint is set even when there is no child.
void ShowSwitch(engine::Button* button, bool on, engine::Color onColor, engine::Color offColor) {
  if (!button) return;
  if (button->targetImage) button->targetImage->color = on ? onColor : offColor;
  if (button->sceneObject().transform().childCount() == 0) return;
  if (auto* caption = button->sceneObject().transform().GetChild(0).sceneObject().GetComponent<engine::Label>())
    caption->text = on ? "ON" : "OFF";
}

}  // namespace

void SettingsPanel::OnEnable() { Show(); }

void SettingsPanel::ToggleSound() {
  SoundSettingsKeeper& keeper = world().system<SoundSettingsKeeper>();
  engine::AudioLevels levels = keeper.levels();
  levels.soundOn = !levels.soundOn;
  keeper.Change(levels);
  Show();
}

void SettingsPanel::ToggleMusic() {
  SoundSettingsKeeper& keeper = world().system<SoundSettingsKeeper>();
  engine::AudioLevels levels = keeper.levels();
  levels.musicOn = !levels.musicOn;
  keeper.Change(levels);
  Show();
}

void SettingsPanel::PreviewVolume(float volume) {
  SoundSettingsKeeper& keeper = world().system<SoundSettingsKeeper>();
  engine::AudioLevels levels = keeper.levels();
  levels.volume = volume;
  keeper.Preview(levels);
  Show();
}

void SettingsPanel::KeepVolume(float volume) {
  SoundSettingsKeeper& keeper = world().system<SoundSettingsKeeper>();
  engine::AudioLevels levels = keeper.levels();
  levels.volume = volume;
  keeper.Change(levels);
  Show();
}

void SettingsPanel::Show() {
  const engine::AudioLevels& levels = world().system<SoundSettingsKeeper>().levels();
  ShowSwitch(soundButton, levels.soundOn, onColor, offColor);
  ShowSwitch(musicButton, levels.musicOn, onColor, offColor);
  // Show also runs from PreviewVolume while the slider is moving, so the value is set without
  // notifying, or the slider would report its own refresh as a new change.
  if (volumeSlider) volumeSlider->SetValueWithoutNotify(levels.volume);
  // Rounded rather than cut: a volume of 0.678 reads "68%", not "67%".
  if (volumeText) volumeText->text = std::to_string(static_cast<int>(std::lround(levels.volume * 100.0f))) + "%";
}

}  // namespace game
