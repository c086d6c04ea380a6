#pragma once
// The settings button of the HUD: it opens the settings panel.

#include "engine/core/Component.h"
#include "game/ui/OpenWindow.h"

namespace game {

class SettingsButton : public engine::Component {
 public:
  OpenWindow* settingsWindow = nullptr;  // opens the panel over its backdrop

  void OpenSettings() {
    if (settingsWindow) settingsWindow->OpenTheWindow();
  }
};

}  // namespace game
