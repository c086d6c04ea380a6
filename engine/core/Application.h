#pragma once
// Facts about the running application that the engine hands to the game: where
// its writable data folder and its read-only data folder are, and whether it
// has asked to quit.

#include <string>

namespace engine {

struct Application {
  // Per-user writable folder: the save file and the service logs live under it.
  std::string persistentDataPath = ".";
  // The application's own data: settings and authoring output (the assets folder).
  std::string dataPath = "assets";
  bool quitRequested = false;
  void Quit() { quitRequested = true; }
};

}  // namespace engine
