#pragma once
// Lets the pointer set a slider: a press on the slider's rect and every move while
// held put the value under the pointer; the release tells onReleased the value it
// ended at. Only a press that reaches the slider first (nothing of the interface
// over it) takes hold.

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Slider;
}

namespace game {

class SliderDrag : public engine::Component {
 public:
  engine::Slider* slider = nullptr;
  engine::UiEvent<float> onReleased;

  void Update() override;
  void OnDisable() override { _held = false; }

 private:
  bool PressReachesTheSlider() const;
  void FollowPointer();

  bool _held = false;
};

}  // namespace game
