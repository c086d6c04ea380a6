#pragma once
// The settings panel: sound effects on or off, music on or off, and the volume.
// Each choice is heard at once and kept for the next game (SoundSettingsKeeper);
// the volume is kept once the slider is let go.

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace game {

class SettingsPanel : public engine::Component {
 public:
  engine::Button* soundButton = nullptr;
  engine::Button* musicButton = nullptr;
  engine::Slider* volumeSlider = nullptr;
  engine::Label* volumeText = nullptr;
  engine::Color onColor = engine::Color::FromBytes(76, 175, 80);
  engine::Color offColor = engine::Color::FromBytes(158, 158, 158);

  void OnEnable() override;
  void ToggleSound();
  void ToggleMusic();
  // While the slider moves: heard, not yet kept.
  void PreviewVolume(float volume);
  void KeepVolume(float volume);

 private:
  void Show();
};

}  // namespace game
