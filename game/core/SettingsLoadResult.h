#pragma once
// What loading a settings file gave: the settings, or why start-up has to stop,
// in a message that names the file and the key.

#include <string>

namespace game {

enum class SettingsLoadOutcome { Loaded, FileUnreadable, NotJson, BadValue };

template <class T>
struct SettingsLoadResult {
  SettingsLoadOutcome outcome = SettingsLoadOutcome::Loaded;
  T settings{};
  // Empty when loaded; else e.g. `assets/game_settings.json: key "lemonadeLevels[0].price" missing`.
  std::string error;

  bool loaded() const { return outcome == SettingsLoadOutcome::Loaded; }
};

}  // namespace game
