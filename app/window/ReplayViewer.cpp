/*
 * Plays a recorded session frame by frame, saving chosen frames as PNG files or showing them in a
 * window. Both entry points start SDL and a ReplaySession, then hand over to PlayDrawn, which
 * steps the world and asks Canvas for an offscreen picture of it. That one picture serves both the
 * files and the window. The session is finished on the way out of the loop whether it ended,
 * failed or was stopped.
 */
#include "app/window/ReplayViewer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/QuitSignals.h"
#include "app/WindowLauncher.h"
#include "app/replay/ReplaySession.h"
#include "app/window/FrameDrawer.h"
#include "app/window/GameWindow.h"
#include "app/window/OffscreenTarget.h"
#include "app/window/SdlSession.h"
#include "engine/core/World.h"

namespace app {

namespace {

int Fail(const std::string& cause) {
  std::fprintf(stderr, "juicestand: %s\n", cause.c_str());
  return 1;
}

// An offscreen picture the size of the game's screen, made again when the size changes.
class Canvas {
 public:
  // False leaves the cause in error, and the caller must then stop drawing, as PlayDrawn does: a
  // target may already exist without a drawer.
  bool Draw(engine::World& world, std::string& error) {
    const int width = std::max(1, world.screen().width);
    const int height = std::max(1, world.screen().height);
    if (!_target || _target->width() != width || _target->height() != height) {
      // The drawer goes before the target, because it was made in that target's context.
      _drawer.reset();
      _target.reset();
      _target = OffscreenTarget::Create(width, height, error);
      if (!_target) return false;
      auto text = TextCache::Open(TextCache::kDefaultFontPath, error);
      if (!text) return false;
      _drawer = FrameDrawer::Create(std::move(text), error);
      if (!_drawer) return false;
    }
    Letterbox area;
    area.width = width;
    area.height = height;
    _target->Bind();
    _drawer->Draw(world, area, width, height, PauseOverlay::Hidden);
    return true;
  }
  // Reads what was drawn back into the target's surface, to show it.
  void ReadBack() { _target->ReadBack(); }
  // Null until a Draw has succeeded, and replaced when the screen size changes, so fetch it anew
  // for each frame.
  OffscreenTarget* target() const { return _target.get(); }

 private:
  std::unique_ptr<OffscreenTarget> _target;
  std::unique_ptr<FrameDrawer> _drawer;  // made in the target's context
};

// Plays the session to its end, drawing the frames a picture asks for and, with a
// window, every frame into it at the game's frame rate.
int PlayDrawn(ReplaySession& session, const Options& options, GameWindow* window) {
  std::vector<std::pair<int64_t, std::string>> pictures = options.screenshotsAt;
  // Stable, so pictures of the same frame keep the order they were asked for: 30:a, 10:b, 30:c
  // becomes 10:b, 30:a, 30:c.
  std::stable_sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  size_t nextPicture = 0;
  engine::World& world = session.world();
  Canvas canvas;
  std::string error;
  bool failed = false;
  int stoppedBy = 0;
  while (!session.done() && !failed) {
    if ((stoppedBy = QuitSignals::Received()) != 0) break;
    const Uint64 start = SDL_GetTicks64();
    session.BeforeFrame();
    world.FrameUpdate(session.frameTime());
    // Taken before FrameEnd, while the current frame is being played: a played() of 4 here means
    // frame 5.
    const auto frame = static_cast<int64_t>(session.played() + 1);
    const bool wanted = nextPicture < pictures.size() && pictures[nextPicture].first == frame;
    // Without a window, frames nobody asked for are simulated but not drawn.
    if ((wanted || window) && !canvas.Draw(world, error)) failed = true;
    world.FrameEnd();
    // One frame may be wanted in several files; each is saved from the same drawing.
    for (; !failed && nextPicture < pictures.size() && pictures[nextPicture].first == frame; ++nextPicture) {
      if (!canvas.target()->SavePng(pictures[nextPicture].second, error))
        failed = true;
      else if (!options.quiet)
        std::printf("wrote %s at frame %lld\n", pictures[nextPicture].second.c_str(), static_cast<long long>(frame));
    }
    if (window && !failed) {
      canvas.ReadBack();
      if (!window->ShowPicture(canvas.target()->surface())) break;
      const double spent = static_cast<double>(SDL_GetTicks64() - start) / 1000.0;
      const double wait = session.frameTime() - spent;
      // Only the rest of the frame's time is waited, cut to whole milliseconds: a 0.020 s frame
      // that took 0.005 s gets no delay, one that took 0.005 s gets 15 ms.
      if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
  }
  const int status = session.Finish(options.quiet);
  // A drawing or saving error outranks a signal, and both outrank the session's own status.
  if (failed) return Fail(error);
  if (stoppedBy) return Fail("stopped by " + QuitSignals::Name(stoppedBy));
  return status;
}

}  // namespace

int RunReplayPictures(const Options& options) {
  const QuitSignals signals;
  if (!std::filesystem::exists(TextCache::kDefaultFontPath))
    return Fail(std::string("font not found: ") + TextCache::kDefaultFontPath);
  std::string error;
  auto sdl = SdlSession::Start(VideoNeed::NoDisplay, error);
  if (!sdl) return Fail(error);
  std::unique_ptr<ReplaySession> session = ReplaySession::Start(options, error);
  if (!session) return Fail(error);
  return PlayDrawn(*session, options, nullptr);
}

int RunReplayInWindow(const Options& options) {
  const QuitSignals signals;
  if (!DisplayNamed()) return Fail("no display to show the replay on; try 'replay FILE --screenshot-at FRAME:PNG'");
  if (!std::filesystem::exists(TextCache::kDefaultFontPath))
    return Fail(std::string("font not found: ") + TextCache::kDefaultFontPath);
  std::string error;
  auto sdl = SdlSession::Start(VideoNeed::Display, error);
  if (!sdl) return Fail(error);
  GameWindow::Settings settings;
  settings.width = options.width.value_or(settings.width);
  settings.height = options.height.value_or(settings.height);
  // Opened before the session starts, so that a replay which cannot start can say why in the
  // window.
  auto window = GameWindow::Open(settings, error);
  if (!window) return Fail(error);
  std::unique_ptr<ReplaySession> session = ReplaySession::Start(options, error);
  if (!session) {
    std::fprintf(stderr, "juicestand: %s\n", error.c_str());
    window->ShowNotice(error, options.frames);
    return 1;
  }
  return PlayDrawn(*session, options, window.get());
}

}  // namespace app
