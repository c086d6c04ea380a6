#pragma once
// The dimmed backdrop behind an open window: it fades from clear to its dimming
// colour as the window opens.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class Background : public engine::Component {
 public:
  engine::Color finalColorForAppearing = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);

  void Start() override { TakeOriginalColor(); }
  // Shows the backdrop at its own colour made clear and fades it to the dimming colour.
  void OpenBackgroundWithFade(float duration);
  void Close();

 private:
  void TakeOriginalColor();

  engine::Color _originalColor;
  bool _hasOriginalColor = false;
  engine::Tween _fade;
};

}  // namespace game
