/*
 * Passes the frame's end on to the save system and totals up play time.
 */
#include "game/core/RecordKeeper.h"

#include "engine/core/World.h"

namespace game {

void RecordKeeper::OnFrameEnd() {
  if (_saves) _saves->Flush();
}

float RecordKeeper::CurrentPlayTime() const {
  return _playTimeAtSessionStart + world().time().realtimeSinceStartup();
}

}  // namespace game
