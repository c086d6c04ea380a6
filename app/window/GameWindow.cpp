/*
 * Runs the game in an SDL window. Open builds the window, its GL context and the drawer; Run then
 * repeats one turn: lay out, pass events to the world, step it unless paused, draw, present and
 * wait. Mouse positions go from window points to output pixels and through the letterbox to game
 * coordinates, so the layout must be current before an event is handled. Esc and minimizing are
 * separate reasons to pause, and the world hears of a pause only when their combined state
 * changes. When a session is recorded, the recorder is told of focus, pause, keys and ad taps just
 * before the game is.
 */
#include "app/window/GameWindow.h"

#include <algorithm>

#include "app/GameRuntime.h"
#include "app/QuitSignals.h"
#include "app/replay/InputRecorder.h"
#include "app/window/DisplayLoss.h"
#include "app/window/NoticeDrawer.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/services/Services.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/view/CursorImage.h"

namespace app {

namespace {

// A stall (a debugger, a dragged window) must not run away into fixed steps.
constexpr double kMaxFrameSeconds = 0.25;
// Used when the game's target rate is zero or negative, which also keeps the frame length from
// dividing by zero.
constexpr int kDefaultFrameRate = 60;
// A slow frame rate still notices a quit within this.
constexpr double kLongestWaitSeconds = 0.01;

}  // namespace

// The order matters: SDL reads GL attributes when it creates the window, and the drawer builds its
// programs in the context made before it. A failed step sets `error` and returns nothing, and the
// owning handles release what was already built.
std::unique_ptr<GameWindow> GameWindow::Open(const Settings& settings, std::string& error) {
  WindowContext::RequestAttributes();
  WindowHandle window(SDL_CreateWindow("Juice Stand", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                       settings.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL));
  if (!window) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window.get(), 160, 160);
  auto gl = WindowContext::Create(window.get(), error);
  if (!gl) return nullptr;
  auto text = TextCache::Open(settings.fontPath, error);
  if (!text) return nullptr;
  auto drawer = FrameDrawer::Create(std::move(text), error);
  if (!drawer) return nullptr;
  // SDL keeps the screen saver off by default; the game's never-sleep setting decides here.
  SDL_EnableScreenSaver();
  return std::make_unique<GameWindow>(std::move(window), std::move(gl), std::move(drawer));
}

GameWindow::GameWindow(WindowHandle window, std::unique_ptr<WindowContext> gl, std::unique_ptr<FrameDrawer> drawer)
    : _window(std::move(window)), _gl(std::move(gl)), _drawer(std::move(drawer)) {}

// SDL reports the mouse in window points, which are larger than pixels on a high-DPI display. A
// window 800 points wide with 1600 pixels has a scale of 2, so (100, 50) becomes (200, 100).
engine::Vector2 GameWindow::ToOutput(int x, int y) const {
  return {static_cast<float>(x) * _pointScale, static_cast<float>(y) * _pointScale};
}

void GameWindow::Layout(engine::World& world) {
  _gl->OutputSize(_outputWidth, _outputHeight);
  int pointsWide = 0;
  int pointsHigh = 0;
  SDL_GetWindowSize(_window.get(), &pointsWide, &pointsHigh);
  // The width's scale serves both axes; a window without width falls back to 1 instead of dividing
  // by zero.
  _pointScale = pointsWide > 0 ? static_cast<float>(_outputWidth) / static_cast<float>(pointsWide) : 1.0f;
  _area = Letterbox::Fit(_outputWidth, _outputHeight);
  // At least one pixel each way, so the game never divides by an empty screen when it works out
  // proportions.
  world.screen().width = std::max(1, _area.width);
  world.screen().height = std::max(1, _area.height);
}

// `frames` limits the number of drawn frames, paused ones included; without it the loop runs until
// a quit.
void GameWindow::Run(GameRuntime& runtime, std::optional<int64_t> frames) {
  engine::World& world = runtime.world();
  // A recorded session steps whole frames of the game's frame rate on the game's own clocks, so that its
  // replay plays the same.
  _recorder = runtime.recorder();
  if (!_recorder) {
    // The ad countdown follows the wall clock, so a slow frame does not stretch an ad.
    if (auto* services = world.findSystem<engine::Services>()) services->ads().SetClock(engine::AdClock::RealTime);
    // Seconds since the application started follow the wall clock too: paused time and clamped frames count.
    world.time().SetRealtimeSource(engine::Time::WallClock());
  }

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  int64_t drawn = 0;
  while (!QuitAsked() && !world.application().quitRequested && !(frames && drawn >= *frames)) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    // Laid out before the events so that clicks convert with the current size, and again after
    // them because the window may have been resized meanwhile.
    Layout(world);
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, world);
    // A quit among the events leaves before the world is stepped or drawn again.
    if (QuitAsked()) break;
    Layout(world);

    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last) / frequency;
    // Moved on in paused turns too, so a long pause does not arrive as elapsed time in the first
    // frame after it.
    last = now;
    _gl->BeginFrame();
    if (!paused()) {
      // The axes go in before the update so that this frame already moves by them.
      FeedKeyboard(world);
      runtime.RunFrameHook();
      // Without a recorder the step is the measured time within limits: a stall of 2 seconds
      // counts as 0.25, and the lower limit keeps a step from having no length.
      world.FrameUpdate(_recorder ? _recorder->FrameTime(world.time().targetFrameRate())
                                  : static_cast<float>(std::clamp(elapsed, 1e-4, kMaxFrameSeconds)));
      _drawer->Draw(world, _area, _outputWidth, _outputHeight, PauseOverlay::Hidden);
      world.FrameEnd();
    } else {
      // The world stands still but is redrawn, so the window survives a resize or being uncovered.
      // A pause from minimizing alone shows no overlay.
      _drawer->Draw(world, _area, _outputWidth, _outputHeight, _escPaused ? PauseOverlay::Shown : PauseOverlay::Hidden);
    }
    FollowGame(world);
    _gl->Present();
    ++drawn;

    const int32_t fps = world.time().targetFrameRate() > 0 ? world.time().targetFrameRate() : kDefaultFrameRate;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    // Waits only for what the frame left over: at 60 frames a second, 5 ms of work leaves about
    // 11.7 ms. A frame that ran over gives a negative time, and the wait returns at once.
    WaitFor(1.0 / fps - spent);
  }
}

// Gathers the quit signal, the lost display and the window's own quit into `_quit`, which stays
// set once any of them has come.
bool GameWindow::QuitAsked() {
  if (QuitSignals::Received() != 0 || DisplayLoss::Lost()) _quit = true;
  return _quit;
}

// Sleeps in slices of at most 10 ms and looks for a quit between them. It stops with 1 ms or less
// to go, because SDL_Delay takes whole milliseconds and may sleep longer than asked.
void GameWindow::WaitFor(double seconds) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  for (;;) {
    const double left = seconds - static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    if (left <= 0.001 || QuitAsked()) return;
    SDL_Delay(static_cast<Uint32>(std::min(left, kLongestWaitSeconds) * 1000.0));
  }
}

// Each setting is compared with the one last applied, so SDL is called only on a change and not on
// every frame.
void GameWindow::FollowGame(engine::World& world) {
  const std::string title = "Juice Stand - " + world.scenes().activeSceneName();
  if (title != _title) {
    _title = title;
    SDL_SetWindowTitle(_window.get(), _title.c_str());
  }
  const bool neverSleep = world.screen().neverSleep;
  if (_screenSaverOff != neverSleep) {
    _screenSaverOff = neverSleep;
    neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
  // The game's own cursor image is drawn in the frame; the system's hides meanwhile.
  const auto* cursor = world.findSystem<engine::CursorImage>();
  // The system cursor shows when the game has no cursor system, or has a visible cursor without an
  // image. A cursor the game has hidden hides the system's too.
  const bool systemCursor = !cursor || (cursor->visible && cursor->imageName().empty());
  if (_systemCursorShown != systemCursor) {
    _systemCursorShown = systemCursor;
    SDL_ShowCursor(systemCursor ? SDL_ENABLE : SDL_DISABLE);
  }
}

void GameWindow::HandleEvent(const SDL_Event& event, engine::World& world) {
  switch (event.type) {
    case SDL_QUIT:
      _quit = true;
      break;
    case SDL_KEYDOWN:
      // Key repeats are ignored; otherwise holding Esc would switch the pause on and off.
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) SetEscPaused(!_escPaused, world);
      break;
    case SDL_MOUSEBUTTONDOWN:
      HandleMouseButton(event.button, true, world);
      break;
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event.button, false, world);
      break;
    case SDL_MOUSEMOTION:
      HandleMouseMotion(event.motion, world);
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window, world);
      break;
    default:
      break;
  }
}

// The left button plays both a finger and the mouse's button 0, so game code that reads either one
// sees the press. `_fingerDown` pairs each release with a press that reached the game.
void GameWindow::HandleMouseButton(const SDL_MouseButtonEvent& button, bool down, engine::World& world) {
  if (paused()) return;
  const engine::Vector2 at = ToOutput(button.x, button.y);
  auto& pointer = world.system<engine::PointerInput>();
  if (button.button == SDL_BUTTON_LEFT) {
    if (down) {
      // A full-screen ad covers the game: a press there is a tap on the ad.
      auto* services = world.findSystem<engine::Services>();
      if (services && services->ads().isAdShowing()) {
        if (!_area.Contains(at.x, at.y)) return;
        if (_recorder) _recorder->AdClick();
        services->ads().ClickAd();
        // `_fingerDown` stays unset, so the release after a tap on the ad does not reach the game.
        return;
      }
      const std::optional<engine::Vector2> game = _area.ToGame(at.x, at.y);
      if (!game || _fingerDown) return;  // the bars are no part of the screen
      _fingerDown = true;
      pointer.TouchDown(0, *game);
      pointer.MouseDown(0, *game);
    } else if (_fingerDown) {
      // Clamped instead of refused: a drag that began in the game must end even when the button is
      // let go over the bars.
      const engine::Vector2 game = _area.ToGameClamped(at.x, at.y);
      _fingerDown = false;
      pointer.TouchUp(0, game);
      pointer.MouseUp(0, game);
    }
    return;
  }
  // SDL numbers the middle button before the right one, while the game takes 1 for right and 2 for
  // middle. Further buttons are dropped.
  const int other = button.button == SDL_BUTTON_RIGHT ? 1 : (button.button == SDL_BUTTON_MIDDLE ? 2 : -1);
  if (other < 0) return;
  const engine::Vector2 game = _area.ToGameClamped(at.x, at.y);
  down ? pointer.MouseDown(other, game) : pointer.MouseUp(other, game);
}

void GameWindow::HandleMouseMotion(const SDL_MouseMotionEvent& motion, engine::World& world) {
  if (paused()) return;
  const engine::Vector2 at = ToOutput(motion.x, motion.y);
  // A hovering mouse counts only inside the game area, but a drag is followed beyond it, held to
  // the edge by the clamp below.
  if (!_fingerDown && !_area.Contains(at.x, at.y)) return;
  const engine::Vector2 game = _area.ToGameClamped(at.x, at.y);
  auto& pointer = world.system<engine::PointerInput>();
  pointer.MouseMove(game);
  if (_fingerDown) pointer.TouchMove(0, game);
}

void GameWindow::HandleWindowEvent(const SDL_WindowEvent& event, engine::World& world) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SendFocus(true, world);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release would never come: lift the finger now, as a phone cancels a touch.
      world.system<engine::PointerInput>().ReleaseAll();
      _fingerDown = false;
      SendFocus(false, world);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetMinimized(true, world);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      SetMinimized(false, world);
      break;
    default:
      break;
  }
}

// Reads which keys are down now, not key events, so a release missed during a pause leaves no key
// stuck. Opposite keys cancel: left with right gives 0, while right with up gives (1, 1).
void GameWindow::FeedKeyboard(engine::World& world) const {
  auto* joystick = world.findSystem<engine::FloatingJoystick>();
  if (!joystick) return;  // nothing in the game steers by it yet
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  const auto held = [keys](SDL_Scancode a, SDL_Scancode b) { return keys[a] || keys[b] ? 1.0f : 0.0f; };
  const float x = held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A);
  const float y = held(SDL_SCANCODE_UP, SDL_SCANCODE_W) - held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S);
  if (_recorder) _recorder->Keys({x, y});
  joystick->SetKeyboardAxes({x, y});
}

// Pausing lifts the finger, takes the focus and then sends the pause; resuming goes the other way
// round, pause first and focus after.
void GameWindow::SetEscPaused(bool paused, engine::World& world) {
  if (paused == _escPaused) return;
  const bool wasPaused = this->paused();
  _escPaused = paused;
  if (paused) {
    world.system<engine::PointerInput>().ReleaseAll();
    _fingerDown = false;
    SendFocus(false, world);
    // Already paused by minimizing, the world has had its pause and must not get a second one.
    if (!wasPaused) SendPause(true, world);
  } else {
    // While the window is still minimized the pause holds, and SetMinimized ends it on restoring.
    if (!this->paused()) SendPause(false, world);
    SendFocus(true, world);
  }
}

void GameWindow::SetMinimized(bool minimized, engine::World& world) {
  if (minimized == _minimized) return;
  const bool wasPaused = paused();
  _minimized = minimized;
  // Minimizing under an Esc pause changes nothing for the world, so nothing is sent.
  if (paused() != wasPaused) SendPause(paused(), world);
}

void GameWindow::SendFocus(bool hasFocus, engine::World& world) {
  if (_recorder) _recorder->Focus(hasFocus);
  world.SendApplicationFocus(hasFocus);
}

void GameWindow::SendPause(bool paused, engine::World& world) {
  if (_recorder) _recorder->Pause(paused);
  world.SendApplicationPause(paused);
}

// Shows a message until a key, a click, a close or the frame limit. Dismissing it sets `_quit`,
// which stays set, so a later Run on this window would end at once. Key repeats do not dismiss it,
// so a key still held from before does not close it unread.
void GameWindow::ShowNotice(const std::string& message, std::optional<int64_t> frames) {
  SDL_SetWindowTitle(_window.get(), NoticeDrawer::kHeading);
  SDL_ShowCursor(SDL_ENABLE);
  for (int64_t drawn = 0; !QuitAsked() && !(frames && drawn >= *frames); ++drawn) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && !event.key.repeat) ||
          event.type == SDL_MOUSEBUTTONDOWN)
        _quit = true;
    if (QuitAsked()) break;
    _gl->BeginFrame();
    _gl->OutputSize(_outputWidth, _outputHeight);
    NoticeDrawer::Draw(_drawer->canvas(), _drawer->text(), _outputWidth, _outputHeight, message);
    _gl->Present();
    WaitFor(1.0 / 30);
  }
}

// Shows one picture per call and returns false once a quit was asked, without drawing. Events
// other than a quit are taken from the queue and dropped. The surface is not freed here.
bool GameWindow::ShowPicture(SDL_Surface* picture) {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (event.type == SDL_QUIT) _quit = true;
  if (QuitAsked()) return false;
  _gl->ShowPicture(*picture);
  return true;
}

}  // namespace app
