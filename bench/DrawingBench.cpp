// Offscreen drawing of one frame late in the first level (the autopilot from a fresh
// save until 13 of its 16 zones are open, every tank, slot and worker bought, then
// half a minute on: a full store and the island open) at 720x1280 and at 360x640 with
// OpenGL ES (llvmpipe on a machine without a graphics card), each finished (glFinish)
// next to the bare clear of the same picture: the least any frame costs there. At 60
// frames a second a frame may take 16.7 ms in all, so drawing must stay well under.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "LateLevel.h"
#include "SideBySide.h"
#include "app/GameRuntime.h"
#include "app/autopilot/Autopilot.h"
#include "app/window/FrameDrawer.h"
#include "app/window/OffscreenTarget.h"
#include "app/window/SdlSession.h"
#include "app/window/gl/Gl.h"
#include "engine/core/FileSystem.h"
#include "engine/core/World.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
struct Scene {
  int width = 720;
  int height = 1280;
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
    target = app::OffscreenTarget::Create(width, height, error);
    if (!target) return false;
    auto text = app::TextCache::Open(app::TextCache::kDefaultFontPath, error);
    if (!text) return false;
    drawer = app::FrameDrawer::Create(std::move(text), error);
    if (!drawer) return false;
    app::Options options;
    options.dataDir = dataDir;
    options.quiet = true;
    runtime = app::GameRuntime::Boot(options, error);
    if (!runtime) return false;
    area = app::Letterbox::Fit(width, height);
    engine::World& world = runtime->world();
    world.screen().width = area.width;
    world.screen().height = area.height;
    // Played headless to late in the level, then a few frames drawn so the text is cached.
    app::Autopilot pilot(world);
    if (!bench::PlayToLateLevel(dataDir, [&] {
          pilot.BeforeFrame();
          world.Frame(kFrameSeconds);
        })) {
      error = bench::kLateLevelNotReached;
      return false;
    }
    for (int i = 0; i < 30; ++i) {
      world.FrameUpdate(kFrameSeconds);
      DrawFrame();
      world.FrameEnd();
    }
    if (const char* picture = std::getenv("DRAWING_BENCH_PICTURE"))
      target->SavePng(std::string(picture) + "-" + std::to_string(width) + ".png", error);
    return true;
  }

  void DrawFrame() {
    target->Bind();
    drawer->Draw(runtime->world(), area, width, height, app::PauseOverlay::Hidden);
    glFinish();
  }

  void ClearFrame() {
    target->Bind();
    glClearColor(15 / 255.0f, 18 / 255.0f, 23 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
  }
};

}  // namespace

int main(int argc, char** argv) {
  Scene large;
  Scene small;
  small.width = 360;
  small.height = 640;
  std::string error;
  for (Scene* scene : {&large, &small})
    if (!scene->Open(error)) {
      std::fprintf(stderr, "drawing_bench: %s\n", error.c_str());
      return 1;
    }
  struct Timed {
    Scene* scene;
    const char* name;
    double goal;
  };
  for (const Timed& timed :
       {Timed{&large, "late level, offscreen 720x1280", 8e-3}, Timed{&small, "late level, offscreen 360x640", 4e-3}}) {
    Scene* scene = timed.scene;
    bench::AddPair(
        timed.name,
        [scene](benchmark::State& state) {
          for (auto _ : state) scene->DrawFrame();
        },
        [scene](benchmark::State& state) {
          for (auto _ : state) scene->ClearFrame();
        },
        {.maxOursSeconds = timed.goal});
  }
  return bench::SideBySideMain(argc, argv);
}
