#pragma once
// What the page says about the game while the canvas has no renderer of its own: one
// line of text (level, coins, the tutorial's step) in the page's status element, and
// the same facts for scripts as `juicestand.state` (where the "Go outside" control can
// be pressed, in CSS pixels of the canvas, and how many saves reached the browser).

#include <cstdint>
#include <memory>
#include <string>

#include "app/window/Letterbox.h"

namespace engine {
class World;
}

namespace app {

class GameView;

class PageStatus {
 public:
  PageStatus();
  ~PageStatus();
  void Show(engine::World& world, const Letterbox& area, float pixelRatio, bool paused, int64_t flushes);
  // The game has quit: the page says so.
  void ShowEnded();
  // A game that cannot start says why.
  static void ShowError(const std::string& message);

 private:
  std::unique_ptr<GameView> _view;
  std::string _shownText;
};

}  // namespace app
