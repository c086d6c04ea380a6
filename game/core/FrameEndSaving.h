#pragma once
// Writes the save record once at the end of every frame that changed it, after
// the end-of-frame routines: every change of a frame (a payment and the balance it
// came from, a purchase and its counters) reaches the file together, in one write.

#include "engine/core/WorldSystem.h"

namespace game {

class SaveSystem;

class FrameEndSaving : public engine::WorldSystem {
 public:
  explicit FrameEndSaving(engine::World& world) : WorldSystem(world) {}

  // After every other system's end of frame.
  int order() const override { return 10000; }
  void OnFrameEnd() override;

  // The save system whose record is written; nothing to stop.
  void Watch(SaveSystem* saves) { _saves = saves; }
  void StopWatching(const SaveSystem* saves) {
    if (_saves == saves) _saves = nullptr;
  }

 private:
  SaveSystem* _saves = nullptr;
};

}  // namespace game
