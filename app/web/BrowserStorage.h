#pragma once
// The data folder kept in the browser: the page mounts it from IndexedDB before the
// game starts (page/storage.js), and every save the game writes is flushed back, so a
// reload or a closed tab loses nothing that was saved.

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace app {

class BrowserStorage {
 public:
  // Where page/storage.js mounts the folder.
  static constexpr const char* kDataDir = "/data";

  // After each frame: flushes when the game wrote its save since the last look.
  void FlushAfterSaves(engine::World& world);
  // Writes the folder to IndexedDB now (a flush under way is followed by another).
  static void Flush();
  // Flushes written this session (asked for, not necessarily finished).
  int64_t flushes() const { return _flushes; }

 private:
  int64_t _writesSeen = 0;
  int64_t _flushes = 0;
};

}  // namespace app
