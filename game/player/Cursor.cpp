/*
 * Polls the primary button each frame; _holding limits the hold image to one change per press, and
 * the release restores the normal one.
 */
#include "game/player/Cursor.h"

#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/view/CursorImage.h"

namespace game {

void Cursor::Apply(const std::string& image) { world().system<engine::CursorImage>().SetCursor(image, {0.0f, 0.0f}); }

void Cursor::Start() { Apply(normalCursor); }

void Cursor::Update() {
  const engine::PointerInput& input = world().system<engine::PointerInput>();
  if (!_holding && input.GetMouseButton(0)) {
    Apply(holdCursor);
    _holding = true;
  } else if (input.GetMouseButtonUp(0)) {
    Apply(normalCursor);
    _holding = false;
  }
}

}  // namespace game
