#pragma once
// The player's sound choices for one game: read from their file on first use (a
// damaged file gives a warning in the log and the defaults), handed to the
// AudioSystem, and written again whenever the player changes them. With no data
// folder (a bare test world) nothing is read or written.

#include <string>

#include "engine/audio/AudioLevels.h"
#include "engine/core/WorldSystem.h"

namespace game {

class SoundSettingsKeeper final : public engine::WorldSystem {
 public:
  explicit SoundSettingsKeeper(engine::World& world);

  const engine::AudioLevels& levels() const;
  // Heard at once and written when they differ from what the file holds.
  void Change(const engine::AudioLevels& levels);
  // Heard at once, not yet written (a slider being dragged).
  void Preview(const engine::AudioLevels& levels);

 private:
  std::string _path;
  engine::AudioLevels _kept;  // what the file holds (or would, had it been written)
};

}  // namespace game
