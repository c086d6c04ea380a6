#pragma once
// Closes an open in-store panel when the player taps outside it. A drag that ends
// outside leaves it open, and so does a tap on the panel's own elements.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace game {

class UpgradeInstore;

class CloseTab : public engine::Component {
 public:
  UpgradeInstore* upgradeUI = nullptr;  // the point beside the panel, found when created
  bool isOpen = false;
  engine::Vector2 startPos;  // where the pointer last went down

  void Awake() override;
  void OnEnable() override { isOpen = true; }
  void Update() override;

 private:
  bool IsPointerOverPanel(engine::Vector2 screenPoint) const;
};

}  // namespace game
