/*
 * Reads the world into a line of text and a JSON state and hands both to the page's script. Show
 * refreshes its view first, since the session and the button's press point come from it, then
 * sends the state on each call but the text just when it changed. ShowEnded and ShowError use the
 * same path with a tiny state that replaces the previous one.
 */
#include "app/web/PageStatus.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "app/autopilot/GameView.h"
#include "content/ObjectNames.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/session/SessionManager.h"

namespace app {

namespace {

// The tutorial's step as a player would say it.
const char* StepWords(int32_t stage) {
  // The index is the tutorial stage; a phrase stands twice where two stages share one goal, such
  // as 0 and 1.
  static constexpr const char* kWords[] = {
      "open the lemonade crate",  "open the lemonade crate", "serve the customer",    "go outside",
      "walk out of the store",    "go to the first tree",    "shake the tree",        "drop the fruit",
      "walk back into the store", "upgrade yourself",        "open the first bridge", "open the first bridge",
      "open the second bridge",   "reach the dock"};
  if (stage < 0) return "starting";
  // The table holds 14 phrases, so stage 13 is still "reach the dock" and 14 or more reads
  // "playing". A new stage needs its phrase at the matching place.
  if (stage >= static_cast<int32_t>(std::size(kWords))) return "playing";
  return kWords[stage];
}

// An empty text is passed as null, which leaves the status line as it is. The script copies both
// strings during the call, so they need not outlive it. The time of the first call is kept and not
// overwritten by later ones.
void SetPage(const std::string& text, const std::string& stateJson) {
  EM_ASM(
      {
        var page = window.juicestand = window.juicestand || {};
        if (!page.firstFrameMs) page.firstFrameMs = performance.now();
        if ($0) document.getElementById('status').textContent = UTF8ToString($0);
        page.state = JSON.parse(UTF8ToString($1));
      },
      text.empty() ? nullptr : text.c_str(), stateJson.c_str());
}

}  // namespace

// Defined here, where GameView is a complete type, as the unique_ptr needs in order to delete it.
PageStatus::PageStatus() = default;
PageStatus::~PageStatus() = default;

void PageStatus::Show(engine::World& world, const Letterbox& area, float pixelRatio, bool paused, int64_t flushes) {
  // The view is made on the first call and kept, so later calls must pass the same world.
  if (!_view) _view = std::make_unique<GameView>(world);
  _view->Refresh();
  nlohmann::json state;
  state["frames"] = world.time().frameCount();
  state["scene"] = world.scenes().activeSceneName();
  state["paused"] = paused;
  state["flushes"] = flushes;
  std::string text = "Juice Stand: starting";
  const game::SessionManager* session = _view->session();
  // Until the session is ready, the level, coins and stage keys are absent from the state, so a
  // script has to allow for that.
  if (session && session->isInitialised()) {
    const auto& record = session->heldRecord();
    state["level"] = record.levelNumber;
    state["coins"] = record.coin;
    state["stage"] = record.tutorialStage;
    text = "Level " + std::to_string(record.levelNumber) + " \u00b7 " + std::to_string(record.coin) + " coins \u00b7 " +
           StepWords(record.tutorialStage);
  }
  // A full-screen ad takes the taps until it ends: the page says so while nothing draws it.
  auto* services = world.findSystem<engine::Services>();
  const bool ad = services && services->ads().isAdShowing();
  state["adShowing"] = ad;
  if (ad) text += " \u00b7 an ad is on screen";
  if (paused) text += " \u00b7 paused";
  // Where a finger presses "Go outside", when a person could.
  state["goOutside"] = nullptr;
  // Stays null unless the button exists, is active and has a point to press. The letterbox gives
  // canvas pixels, and dividing by the ratio gives CSS pixels: 300 at a ratio of 2 is 150.
  if (engine::SceneObject* exit = world.Find(content::names::kExitStoreButton))
    if (auto* button = exit->GetComponent<engine::Button>(); button && exit->activeInHierarchy())
      if (const auto at = _view->PressPoint(*button))
        state["goOutside"] = {area.OutputX(at->x) / pixelRatio, area.OutputY(at->y) / pixelRatio};
  state["player"] = nullptr;
  if (auto* player = world.FindObjectOfType<game::JoystickPlayerMovementController>()) {
    const engine::Vector3 p = player->transform().position();
    state["player"] = {p.x, p.y, p.z};
  }
  SetPage(text == _shownText ? std::string() : text, state.dump());
  _shownText = text;
}

void PageStatus::ShowEnded() { SetPage("The game has ended; reload the page to play again.", "{\"ended\":true}"); }

void PageStatus::ShowError(const std::string& message) { SetPage(message, "{\"error\":true}"); }

}  // namespace app
