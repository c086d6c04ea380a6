/*
 * Compares the save system's write count with the last one seen and asks the page for a flush when
 * it differs, so several saves between two looks share one flush.
 */
#include "app/web/BrowserStorage.h"

#include <emscripten.h>

#include "engine/core/World.h"
#include "game/core/SaveSystem.h"
#include "game/session/PersistentManagerRoot.h"

namespace app {

void BrowserStorage::FlushAfterSaves(engine::World& world) {
  auto* root = world.FindObjectOfType<game::PersistentManagerRoot>();
  if (!root) return;
  const int64_t writes = root->GetSaveSystem().writeCount();
  if (writes == _writesSeen) return;
  _writesSeen = writes;
  ++_flushes;
  Flush();
}

void BrowserStorage::Flush() {
  EM_ASM({ Module.juicestandStorage.flush(); });
}

}  // namespace app
