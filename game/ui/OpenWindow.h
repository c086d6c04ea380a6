#pragma once
// Opens a window from a button: the window grows from nothing while its backdrop
// dims the screen, and the balance-dependent displays are refreshed so it shows
// current prices. The backdrop is the Background beside the window (under the
// window's parent).

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace game {

class Background;

class OpenWindow : public engine::Component {
 public:
  float tweenDuration = 0.3f;
  engine::SceneObject* windowToOpen = nullptr;
  engine::Ease easeType = engine::Ease::OutBack;

  void OpenTheWindow();
  // Hides the window and its backdrop (bound to the window's close button).
  void CloseTheWindow();

 private:
  Background* FindBackground();

  Background* _background = nullptr;
  engine::Tween _grow;
};

}  // namespace game
