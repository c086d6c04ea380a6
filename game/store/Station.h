#pragma once
// A preparation point at a tank: a worker stands here while filling a cup, and the
// station's timer bar shows how far the cup is.

#include "engine/core/Component.h"
#include "game/widgets/TimerBar.h"

namespace game {

class TankManagement;

class Station : public engine::Component {
 public:
  // False while a worker has reserved the station.
  bool isStationEmpty = true;
  TankManagement* tankManagement = nullptr;
  TimerBar* timerBar = nullptr;

  void ShowTimer() {
    if (timerBar) timerBar->Show();
  }
  void HideTimer() {
    if (timerBar) timerBar->Hide();
  }
  void SetTimerFillAmount(float ratio) {
    if (timerBar) timerBar->SetFillAmount(ratio);
  }
};

}  // namespace game
