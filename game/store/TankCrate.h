#pragma once
// The crate that stands in a tank's place while it is locked. A tap opens the tank,
// the crate vanishes in a puff and is gone once the puff has played out.

#include "engine/core/Component.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class TankManagement;

class TankCrate : public engine::Component {
 public:
  TankManagement* tankManagement = nullptr;
  engine::ParticleEffect* poof = nullptr;
  float poofDuration = 1.0f;

  void OnTap() override;

  bool isOpened() const { return _opened; }

 private:
  engine::Routine DestroyAfterPoof(float seconds);

  bool _opened = false;
};

}  // namespace game
