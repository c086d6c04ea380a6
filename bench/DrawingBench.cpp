// Offscreen drawing of one frame of the first level at 720x1280 in SDL's software
// renderer (what a window gets with SDL_RENDER_DRIVER=software), next to the bare
// clear and present of the same picture: the least any frame costs there. At 60
// frames a second a frame may take 16.7 ms in all, so drawing must stay well under.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "SideBySide.h"
#include "app/GameRuntime.h"
#include "app/window/FrameDrawer.h"
#include "app/window/OffscreenTarget.h"
#include "app/window/SdlSession.h"
#include "engine/core/World.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kFrameSeconds = 1.0f / 60.0f;

struct Scene {
  std::string dataDir;
  std::unique_ptr<app::SdlSession> sdl;
  std::unique_ptr<app::OffscreenTarget> target;
  std::unique_ptr<app::GameRuntime> runtime;
  std::unique_ptr<app::FrameDrawer> drawer;
  app::Letterbox area;

  ~Scene() {
    drawer.reset();
    runtime.reset();
    target.reset();
    sdl.reset();
    std::error_code ignored;
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ignored);
  }

  bool Open(std::string& error) {
    char folder[] = "/tmp/juicestand-bench-XXXXXX";
    if (!mkdtemp(folder)) {
      error = "cannot make a temporary data folder";
      return false;
    }
    dataDir = folder;
    sdl = app::SdlSession::Start(app::VideoNeed::NoDisplay, error);
    if (!sdl) return false;
    target = app::OffscreenTarget::Create(kWidth, kHeight, error);
    if (!target) return false;
    auto text = app::TextCache::Open(target->renderer(), app::TextCache::kDefaultFontPath, error);
    if (!text) return false;
    drawer = std::make_unique<app::FrameDrawer>(std::move(text));
    app::Options options;
    options.dataDir = dataDir;
    options.quiet = true;
    runtime = app::GameRuntime::Boot(options, error);
    if (!runtime) return false;
    // Two seconds in, as the screenshot shows it: the level is up and the text cached.
    area = app::Letterbox::Fit(kWidth, kHeight);
    engine::World& world = runtime->world();
    world.screen().width = area.width;
    world.screen().height = area.height;
    for (int i = 0; i < 120; ++i) {
      world.FrameUpdate(kFrameSeconds);
      DrawFrame();
      world.FrameEnd();
    }
    return true;
  }

  void DrawFrame() {
    drawer->Draw(runtime->world(), target->renderer(), area, kWidth, kHeight, app::PauseOverlay::Hidden);
    SDL_RenderPresent(target->renderer());
  }

  void ClearFrame() {
    SDL_SetRenderDrawColor(target->renderer(), 15, 18, 23, 255);
    SDL_RenderClear(target->renderer());
    SDL_RenderPresent(target->renderer());
  }
};

}  // namespace

int main(int argc, char** argv) {
  Scene scene;
  std::string error;
  if (!scene.Open(error)) {
    std::fprintf(stderr, "drawing_bench: %s\n", error.c_str());
    return 1;
  }
  bench::AddPair(
      "offscreen drawing 720x1280",
      [&scene](benchmark::State& state) {
        for (auto _ : state) scene.DrawFrame();
      },
      [&scene](benchmark::State& state) {
        for (auto _ : state) scene.ClearFrame();
      },
      {.maxOursSeconds = 8e-3});
  return bench::SideBySideMain(argc, argv);
}
