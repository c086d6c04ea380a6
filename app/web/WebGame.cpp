/*
 * Runs the game from the browser's animation frames. Frame lays out the canvas, turns the time
 * passed into steps of fixed length, and for each step feeds input, runs the frame hook, updates
 * the world, draws if it is the last one, ends the frame and flushes new saves. Page visibility,
 * focus and Esc arrive between frames; their handlers let go of held input and tell the engine
 * about pause and focus.
 */
#include "app/web/WebGame.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "app/GameRuntime.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "game/core/SaveSystem.h"
#include "game/session/PersistentManagerRoot.h"

namespace app {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr int kDefaultFrameRate = 60;
// A tab in the background gets no frames; coming back must not run away into steps.
constexpr double kMostOwedSeconds = 0.25;
// At 60 steps a second, the most that can be owed is 15 steps; 4 run in this frame and 11 are
// carried to the next ones.
constexpr int kMostStepsPerFrame = 4;

// Returning false ends the animation frame loop.
EM_BOOL OnAnimationFrame(double nowMs, void* game) { return static_cast<WebGame*>(game)->Frame(nowMs); }

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* game) {
  static_cast<WebGame*>(game)->SetHidden(event->hidden);
  return EM_FALSE;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* game) {
  static_cast<WebGame*>(game)->SetFocus(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

}  // namespace

WebGame::WebGame(std::unique_ptr<GameRuntime> runtime, std::unique_ptr<WebDrawer> drawer)
    : _runtime(std::move(runtime)), _drawer(std::move(drawer)), _input(*this) {}

WebGame::~WebGame() = default;

engine::World& WebGame::world() { return _runtime->world(); }

void WebGame::Start() {
  _input.Listen(kCanvas);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
  // A page opened in a background tab gets no change event for it, so the state is asked for once.
  EmscriptenVisibilityChangeEvent visibility{};
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS && visibility.hidden) SetHidden(true);
  emscripten_request_animation_frame_loop(OnAnimationFrame, this);
}

void WebGame::AttachAutopilot(int32_t untilStage) {
  _pilot = std::make_unique<Autopilot>(world());
  _pilotUntilStage = untilStage;
  // The hook stays installed after the pilot is gone and then returns at once. A negative stage
  // means the pilot is not handed over, and while the manager root cannot be found it keeps
  // playing.
  _runtime->SetFrameHook([this] {
    if (!_pilot) return;
    if (_pilotUntilStage >= 0) {
      auto* root = world().FindObjectOfType<game::PersistentManagerRoot>();
      if (root && root->GetSaveSystem().Record().tutorialStage >= _pilotUntilStage) {
        // A person takes over from here: the pilot lets go of what it holds.
        world().system<engine::PointerInput>().ReleaseAll();
        _pilot.reset();
        return;
      }
    }
    _pilot->BeforeFrame();
  });
}

void WebGame::Layout() {
  double cssWidth = 0;
  double cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  _pixelRatio = static_cast<float>(std::max(0.25, emscripten_get_device_pixel_ratio()));
  // At least one pixel, so a canvas with no size on the page does not give a zero width or height.
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * _pixelRatio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * _pixelRatio)));
  // Setting a canvas's size clears it, even to the same size, so it is done just on a change.
  if (width != _outputWidth || height != _outputHeight) {
    emscripten_set_canvas_element_size(kCanvas, width, height);
    _outputWidth = width;
    _outputHeight = height;
  }
  _area = Letterbox::Fit(_outputWidth, _outputHeight);
  // The world is told the size of the game area, not of the canvas, so the bars do not exist for
  // it.
  world().screen().width = std::max(1, _area.width);
  world().screen().height = std::max(1, _area.height);
}

void WebGame::Step(float seconds) {
  // Keys and the hook come before the update, so what they set counts in this same step.
  _input.FeedKeyboard();
  _runtime->RunFrameHook();
  world().FrameUpdate(seconds);
}

bool WebGame::Frame(double nowMs) {
  engine::World& w = world();
  if (w.application().quitRequested) {
    _runtime->Quit();
    // After Quit, so that what the game writes while quitting reaches the browser as well.
    BrowserStorage::Flush();
    _status.ShowEnded();
    return EM_FALSE;
  }
  Layout();
  // The first frame (and the first after a pause) steps at once, so the page shows the game as soon as it can.
  const bool first = _lastMs < 0;
  const double elapsed = first ? 0.0 : (nowMs - _lastMs) / 1000.0;
  _lastMs = nowMs;
  const int32_t fps = w.time().targetFrameRate() > 0 ? w.time().targetFrameRate() : kDefaultFrameRate;
  const float step = 1.0f / static_cast<float>(fps);
  // At 60 steps a second, a 120 Hz display adds about half a step per frame, so every second frame
  // steps; a 30 Hz display adds two steps at once.
  _owedSeconds = first ? step : std::min(kMostOwedSeconds, _owedSeconds + elapsed);
  bool drawn = false;
  if (!paused()) {
    // The small tolerance accepts a frame that came a hair early; without it that frame would skip
    // its step and the next would take two. What is left owed may dip just below zero and is
    // carried on, so no time is gained.
    for (int steps = 0; steps < kMostStepsPerFrame && _owedSeconds >= step * 0.999; ++steps) {
      _owedSeconds -= step;
      Step(step);
      // The frame is drawn as the window draws it: after the update, before its end.
      if (steps + 1 == kMostStepsPerFrame || _owedSeconds < step * 0.999) {
        _drawer->Draw(w, _area, _outputWidth, _outputHeight, false);
        drawn = true;
      }
      w.FrameEnd();
      _storage.FlushAfterSaves(w);
    }
  } else {
    // Time is not owed for a pause, so play does not jump ahead afterwards.
    _owedSeconds = 0.0;
  }
  // A frame without a step is still painted. The veil follows the Esc pause alone, not the other
  // reasons to pause.
  if (!drawn) _drawer->Draw(w, _area, _outputWidth, _outputHeight, _escPaused);
  _status.Show(w, _area, _pixelRatio, paused(), _storage.flushes());
  return EM_TRUE;
}

void WebGame::SetHidden(bool hidden) {
  if (hidden == _hidden) return;
  // Read before the flag changes, so the engine hears of a pause when it begins and not again when
  // a second reason joins it.
  const bool wasPaused = paused();
  _hidden = hidden;
  engine::World& w = world();
  if (hidden) {
    // The releases would never come: a hidden page cancels its touches.
    w.system<engine::PointerInput>().ReleaseAll();
    _input.Forget();
    if (_focused) w.SendApplicationFocus(false);
    if (!wasPaused) w.SendApplicationPause(true);
    // The game keeps its progress as it pauses; the browser gets it now, as a closed tab may not come back.
    BrowserStorage::Flush();
  } else {
    // The game stays paused if Esc paused it before the page was hidden. Pause ends before focus
    // returns, the reverse of the order on hiding.
    if (!paused()) w.SendApplicationPause(false);
    if (_focused) w.SendApplicationFocus(true);
    // Makes the next frame count as a first one, so the time away is not owed.
    _lastMs = -1.0;
  }
}

void WebGame::SetFocus(bool hasFocus) {
  if (hasFocus == _focused) return;
  _focused = hasFocus;
  if (_hidden) return;  // told with the page's visibility
  if (!hasFocus) {
    world().system<engine::PointerInput>().ReleaseAll();
    _input.Forget();
  }
  world().SendApplicationFocus(hasFocus);
}

void WebGame::ToggleEscPaused() {
  engine::World& w = world();
  const bool wasPaused = paused();
  _escPaused = !_escPaused;
  if (_escPaused) {
    // Input is ignored while paused, so the releases would be missed and fingers would stay down.
    w.system<engine::PointerInput>().ReleaseAll();
    _input.Forget();
    w.SendApplicationFocus(false);
    if (!wasPaused) w.SendApplicationPause(true);
  } else {
    if (!paused()) w.SendApplicationPause(false);
    w.SendApplicationFocus(true);
    _lastMs = -1.0;
  }
}

}  // namespace app
