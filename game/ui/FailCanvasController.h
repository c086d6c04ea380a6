#pragma once
// The fail screen: fades in and offers a retry that reloads the level. Nothing in
// the level flow shows it yet.

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class FailCanvasController : public engine::Component {
 public:
  float fadeInDuration = 0.6f;
  engine::CanvasGroup* failCanvasGroup = nullptr;

  void SetAlpha(float alpha);
  void Appear();
  // Works once: the screen stops taking presses and the level reloads.
  void OnRetryClicked();
};

}  // namespace game
