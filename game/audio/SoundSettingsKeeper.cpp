/*
 * Keeps the AudioSystem's levels and the settings file in step. The AudioSystem holds the current
 * levels, `_kept` those last read or meant for the file, and Change writes only when the two
 * differ. Preview leaves `_kept` alone, so the Change that ends a drag still sees the difference.
 */
#include "game/audio/SoundSettingsKeeper.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/audio/SoundSettingsFile.h"

namespace game {

SoundSettingsKeeper::SoundSettingsKeeper(engine::World& world) : WorldSystem(world) {
  const std::string& folder = world.application().persistentDataPath;
  if (folder.empty()) return;
  _path = SoundSettingsFile::PathIn(folder);
  const SoundSettingsReading reading = SoundSettingsFile::Read(_path);
  if (reading.warning) world.log().LogWarning(*reading.warning);
  _kept = reading.levels;
  world.system<engine::AudioSystem>().SetLevels(reading.levels);
}

const engine::AudioLevels& SoundSettingsKeeper::levels() const {
  return world().system<engine::AudioSystem>().levels();
}

void SoundSettingsKeeper::Preview(const engine::AudioLevels& levels) {
  world().system<engine::AudioSystem>().SetLevels(levels);
}

void SoundSettingsKeeper::Change(const engine::AudioLevels& levels) {
  engine::AudioSystem& audio = world().system<engine::AudioSystem>();
  audio.SetLevels(levels);
  // Compares the levels read back from the AudioSystem, not the argument, so what gets written is
  // what it really holds.
  if (audio.levels() == _kept) return;
  _kept = audio.levels();
  if (_path.empty()) return;
  if (auto failure = SoundSettingsFile::Write(_path, _kept))
    world().log().LogWarning("Cannot write the sound settings " + _path + ": " + *failure);
}

}  // namespace game
