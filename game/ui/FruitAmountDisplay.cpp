#include "game/ui/FruitAmountDisplay.h"

#include <string>

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/view/Shape.h"
#include "game/orchard/FruitStorage.h"

namespace game {

void FruitAmountDisplay::Start() { DisplayRatio(); }

bool FruitAmountDisplay::IsStorageActive() const {
  return _thisStorage && _thisStorage->sceneObject().activeInHierarchy();
}

bool FruitAmountDisplay::isBreathing() const { return routine && world().routines().IsRunning(routine); }

void FruitAmountDisplay::DisplayRatio() {
  if (!_thisStorage) return;
  const auto [count, capacity] = _thisStorage->GetCurrentStatus();
  _currentFruit = count;
  _maxFruit = capacity;
  if (text) text->text = std::to_string(count) + "/" + std::to_string(capacity);
  if (count == 0) {
    if (!isBreathing()) routine = StartRoutine(Breathe(breatheDuration));
  } else {
    StopBreathing();
    const float half = static_cast<float>(capacity) * 0.5f;
    SetColor(static_cast<float>(count) < half ? gradient.Evaluate(static_cast<float>(count) / half)
                                              : engine::Color::white());
  }
  _thisStorage->RefreshFullStatus();
}

void FruitAmountDisplay::StopBreathing() {
  if (isBreathing()) StopRoutine(routine);
  routine = {};
  // The running leg would go on colouring the label over the colour set now.
  _breath.Kill();
}

void FruitAmountDisplay::SetColor(engine::Color color) {
  if (text) text->color = color;
}

engine::Routine FruitAmountDisplay::Breathe(float duration) {
  currentGradientValue = 0.0f;
  float heading = 1.0f;
  for (;;) {
    _breath = engine::Tweens::To(
                  sceneObject(), [this] { return currentGradientValue; }, [this](float v) { currentGradientValue = v; },
                  heading, duration)
                  .SetEase(breatheEase)
                  .OnUpdate([this] { SetColor(gradient.Evaluate(currentGradientValue)); });
    // Waiting on the leg itself, not on a timer of the same length: the timer would
    // wake a frame before the leg's last step and find the position short of its end.
    co_await _breath;
    if (!(duration > 0.0f)) co_await engine::NextFrame();  // a zero-length leg must not spin
    if (currentGradientValue == 0.0f)
      heading = 1.0f;
    else if (currentGradientValue == 1.0f)
      heading = 0.0f;
  }
}

}  // namespace game
