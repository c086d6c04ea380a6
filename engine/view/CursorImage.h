#pragma once
// The image drawn at the pointer (a hand over the stand, a hidden cursor on a
// phone build), one per World. Gameplay sets it; the front end draws it.

#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class CursorImage : public WorldSystem {
 public:
  explicit CursorImage(World& world) : WorldSystem(world) {}

  // "" shows the system's own cursor.
  const std::string& imageName() const { return _imageName; }
  // Where in the image the pointer's tip is, in pixels from its top-left.
  Vector2 hotspot() const { return _hotspot; }
  void SetCursor(std::string_view imageName, Vector2 hotspot = {}) {
    _imageName = std::string(imageName);
    _hotspot = hotspot;
  }
  void ResetCursor() { SetCursor(""); }

  bool visible = true;

 private:
  std::string _imageName;
  Vector2 _hotspot;
};

}  // namespace engine
