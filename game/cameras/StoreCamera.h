#pragma once
// The point the store camera shows. While the player is inside (the camera handler
// enables it once the blend into the store has ended), a finger dragged over the
// world, not over the interface, scrolls the view along z between its bounds, which
// are in the coordinates of the object's parent.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace game {

class WelcomeCanvas;

class StoreCamera : public engine::Component {
 public:
  std::vector<float> minZLevels;  // the lower z bound for each bridge level
  float maxZ = 0.0f;
  float sensitivity = 0.02f;  // world units per pixel of finger movement

  void Start() override;
  void Update() override;

  void ResetPos();
  void SetBridgeLevel(int32_t level);

  float minZ() const { return _minZ; }

 private:
  // Whether the pointer is over the interface: the HUD's own test, or any interface without a HUD.
  bool PointerOverInterface() const;

  WelcomeCanvas* _welcomeCanvas = nullptr;  // scrolling waits until it has ended; none counts as ended
  engine::Vector3 _startPosition;
  engine::Vector2 _lastMouse;
  float _minZ = 0.0f;
};

}  // namespace game
