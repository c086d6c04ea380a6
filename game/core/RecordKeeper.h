#pragma once
// The one place the game's subsystems reach the player's record through: the save
// system of the boot object holds it, and this writes it once at the end of every
// frame that changed it, after the end-of-frame routines, so every change of a frame
// (a payment and the balance it came from, a purchase and its counters) reaches the
// file together, in one write.

#include "engine/core/WorldSystem.h"
#include "game/core/SaveSystem.h"

namespace engine {
class World;
}

namespace game {

class RecordKeeper : public engine::WorldSystem {
 public:
  explicit RecordKeeper(engine::World& world) : WorldSystem(world) {}

  // After every other system's end of frame.
  int order() const override { return 10000; }
  void OnFrameEnd() override;

  // The save system whose record is kept (the boot object's), or none.
  void Keep(SaveSystem* saves) { _saves = saves; }
  void StopKeeping(const SaveSystem* saves) {
    if (_saves == saves) _saves = nullptr;
  }
  SaveSystem* saves() const { return _saves; }

  // The record, or none before the boot object is made.
  const SaveData* record() const { return _saves ? &_saves->Record() : nullptr; }
  // Changes the record in one call (change(record)); false, changing nothing, without one.
  template <class Change>
  bool Change(Change&& change) {
    if (!_saves) return false;
    _saves->Change(change);
    return true;
  }

  // The play time the record held when this level's session began; the time played
  // since is the world's real time since start-up.
  void SetPlayTimeAtSessionStart(float seconds) { _playTimeAtSessionStart = seconds; }
  float CurrentPlayTime() const;

 private:
  SaveSystem* _saves = nullptr;
  float _playTimeAtSessionStart = 0.0f;
};

}  // namespace game
