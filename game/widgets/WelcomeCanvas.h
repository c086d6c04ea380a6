#pragma once
// The welcome board shown when a level starts: it flips in on its own, stays for
// animationDuration, then fades out (its sign and its 3D board and nail together)
// and hides itself.

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Renderer;
}  // namespace engine

namespace game {

class WelcomeCanvas : public engine::Component {
 public:
  engine::Renderer* flippingBoardRenderer = nullptr;
  engine::Renderer* nailRenderer = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  float disappearDuration = 0.5f;
  float animationDuration = 2.0f;
  // False while the board animates, true once it has hidden itself.
  bool hasEnded = false;

  void AnimateAndDisappear();

 private:
  engine::Routine AnimateAndDisappearRoutine();
};

}  // namespace game
