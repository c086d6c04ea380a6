#pragma once
// The two bursts of confetti that celebrate a finished level.

#include "engine/core/Component.h"
#include "engine/view/ParticleEffect.h"

namespace game {

class ConfettiHandler : public engine::Component {
 public:
  engine::ParticleEffect* leftConfetti = nullptr;
  engine::ParticleEffect* rightConfetti = nullptr;

  void Start() override {
    if (leftConfetti) leftConfetti->Stop();
    if (rightConfetti) rightConfetti->Stop();
  }
  void PopConfetti() {
    if (leftConfetti) leftConfetti->Play();
    if (rightConfetti) rightConfetti->Play();
  }
};

}  // namespace game
