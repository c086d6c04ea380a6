#pragma once
// The small fill bar over a world object while a timed action runs there. It
// keeps no time: whoever runs the action shows it, sets its fill and hides it.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

class TimerBar : public engine::Component {
 public:
  engine::SceneObject* bar = nullptr;  // the bar's visual root; active while shown
  engine::Image* fill = nullptr;       // its fill amount is the progress shown

  void Show() {
    if (bar) bar->SetActive(true);
  }
  void Hide() {
    if (bar) bar->SetActive(false);
  }
  void SetFillAmount(float fillAmount) {
    if (fill) fill->SetFillAmount(fillAmount);
  }
  bool isShown() const { return bar && bar->activeSelf(); }
};

}  // namespace game
