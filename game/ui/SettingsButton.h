#pragma once
// The settings button of the HUD. The game has no settings screen yet: pressing it
// does nothing.

#include "engine/core/Component.h"

namespace game {

class SettingsButton : public engine::Component {
 public:
  void OpenSettings() {}
};

}  // namespace game
