#include "game/widgets/WelcomeCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/view/Renderer.h"
#include "engine/view/ViewTweens.h"

namespace game {

namespace {
constexpr double kHideMargin = 0.1;  // lets the fades land before the board goes
}

void WelcomeCanvas::AnimateAndDisappear() {
  hasEnded = false;
  if (!sceneObject().activeInHierarchy()) return;  // a hidden board has nothing to show
  StartRoutine(AnimateAndDisappearRoutine());
}

engine::Routine WelcomeCanvas::AnimateAndDisappearRoutine() {
  co_await engine::Wait(animationDuration);
  if (canvasGroup) engine::UiTweens::Fade(*canvasGroup, 0.0f, disappearDuration);
  if (flippingBoardRenderer) engine::Tweens::MaterialFade(*flippingBoardRenderer, 0.0f, disappearDuration);
  if (nailRenderer) engine::Tweens::MaterialFade(*nailRenderer, 0.0f, disappearDuration);
  co_await engine::Wait(static_cast<double>(disappearDuration) + kHideMargin);
  // Set before hiding: hiding the board ends this routine.
  hasEnded = true;
  sceneObject().SetActive(false);
}

}  // namespace game
