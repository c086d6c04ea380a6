/*
 * Flushes the watched save system at frame end, if one is set.
 */
#include "game/core/FrameEndSaving.h"

#include "game/core/SaveSystem.h"

namespace game {

void FrameEndSaving::OnFrameEnd() {
  if (_saves) _saves->Flush();
}

}  // namespace game
