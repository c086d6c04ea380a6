#include "app/window/PlayCommand.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/GameRuntime.h"
#include "app/QuitSignals.h"
#include "app/WindowLauncher.h"
#include "app/autopilot/Autopilot.h"
#include "app/replay/InputRecorder.h"
#include "app/window/DisplayLoss.h"
#include "app/window/GameWindow.h"
#include "app/window/ReplayViewer.h"
#include "app/window/Screenshot.h"
#include "app/window/SdlAudio.h"
#include "app/window/SdlSession.h"

namespace app {

namespace {

int Fail(const std::string& cause) {
  std::fprintf(stderr, "juicestand: %s\n", cause.c_str());
  return 1;
}

// "the data folder ... is in use" as a sentence: "The data folder ... is in use."
std::string AsSentence(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

// A preview window for a screenshot: the picture scaled to fit a modest window.
GameWindow::Settings PreviewSize(const Screenshot::Settings& picture) {
  const float scale = std::min(1.0f, 800.0f / static_cast<float>(std::max(picture.width, picture.height)));
  GameWindow::Settings s;
  s.width = std::max(160, static_cast<int>(static_cast<float>(picture.width) * scale));
  s.height = std::max(160, static_cast<int>(static_cast<float>(picture.height) * scale));
  return s;
}

// With --autopilot, the autopilot plays; nothing otherwise.
std::unique_ptr<Autopilot> AttachAutopilot(const Options& options, GameRuntime& runtime) {
  if (!options.autopilot) return nullptr;
  auto pilot = std::make_unique<Autopilot>(runtime.world());
  runtime.SetFrameHook([p = pilot.get()] { p->BeforeFrame(); });
  return pilot;
}

int TakeScreenshot(const Options& options) {
  Screenshot::Settings settings;
  settings.file = options.screenshotFile;
  settings.frames = options.frames.value_or(60);
  settings.width = options.width.value_or(settings.width);
  settings.height = options.height.value_or(settings.height);
  if (!std::filesystem::exists(settings.fontPath)) return Fail("font not found: " + settings.fontPath);

  // A picture needs no display; with one, the frames are shown as they are made.
  std::string error;
  std::unique_ptr<SdlSession> sdl;
  if (DisplayNamed()) sdl = SdlSession::Start(VideoNeed::Display, error);
  std::unique_ptr<GameWindow> preview;
  if (sdl) {
    preview = GameWindow::Open(PreviewSize(settings), error);
    if (!preview) std::fprintf(stderr, "juicestand: %s; drawing offscreen only\n", error.c_str());
  } else {
    sdl = SdlSession::Start(VideoNeed::NoDisplay, error);
    if (!sdl) return Fail(error);
  }

  std::unique_ptr<GameRuntime> runtime = GameRuntime::Boot(options, error);
  if (!runtime) return Fail(error);
  const DisplayLoss::LastWords lastWords([&runtime] { runtime->Quit(); }, 1);
  if (!StartRecording(*runtime, options, "play")) return 1;
  const std::unique_ptr<Autopilot> pilot = AttachAutopilot(options, *runtime);
  const bool written = Screenshot::Take(*runtime, settings, preview.get(), error);
  runtime->Quit();
  if (!written) return Fail(error);
  if (!FinishRecording(*runtime)) return 1;
  if (!options.quiet) std::printf("wrote %s (%dx%d)\n", settings.file.c_str(), settings.width, settings.height);
  if (const int signal = QuitSignals::Received())
    return Fail("stopped by " + QuitSignals::Name(signal) + "; the picture is of the last frame drawn");
  return 0;
}

}  // namespace

int RunPlay(const Options& options) {
  const QuitSignals signals;
  if (!options.screenshotFile.empty()) return TakeScreenshot(options);
  if (!options.replayFile.empty()) return RunReplayInWindow(options);
  if (!DisplayNamed())
    return Fail(
        "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
        "try 'play --screenshot FILE.png' or 'run'");

  GameWindow::Settings settings;
  settings.width = options.width.value_or(settings.width);
  settings.height = options.height.value_or(settings.height);
  if (!std::filesystem::exists(settings.fontPath)) return Fail("font not found: " + settings.fontPath);
  std::string error;
  auto sdl = SdlSession::Start(VideoNeed::Display, error);
  if (!sdl) return Fail(error);
  auto window = GameWindow::Open(settings, error);
  if (!window) return Fail(error);
  return PlayInWindow(*window, options);
}

int PlayInWindow(GameWindow& window, const Options& options) {
  std::string error;
  std::unique_ptr<GameRuntime> runtime = GameRuntime::Boot(options, error);
  if (!runtime) {
    // A player who started the game from a menu sees no terminal: the window says it too.
    std::fprintf(stderr, "juicestand: %s\n", error.c_str());
    window.ShowNotice(AsSentence(error), options.frames);
    return 1;
  }
  SdlAudio::InstallIn(runtime->world());
  // A display gone for good leaves no next frame: the play time (and a recording) is written on the way out.
  const DisplayLoss::LastWords lastWords(
      [&runtime] {
        runtime->Quit();
        FinishRecording(*runtime);
      },
      0);
  if (!StartRecording(*runtime, options, "play")) return 1;
  const std::unique_ptr<Autopilot> pilot = AttachAutopilot(options, *runtime);
  window.Run(*runtime, options.frames);
  // However the window ended, the game quits as it does when closed, and that is a success.
  if (const int signal = QuitSignals::Received())
    runtime->world().log().Log("quitting on " + QuitSignals::Name(signal));
  runtime->Quit();
  return FinishRecording(*runtime) ? 0 : 1;
}

int RunDefault(const Options& options) {
  bool display = false;
  if (DisplayNamed()) {
    std::string error;
    display = SdlSession::Start(VideoNeed::Display, error) != nullptr;
  }
  return display ? RunPlay(options) : RunHeadlessDemo(options);
}

}  // namespace app
