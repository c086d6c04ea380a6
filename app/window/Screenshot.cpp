#include "app/window/Screenshot.h"

#include <algorithm>

#include "app/GameRuntime.h"
#include "app/QuitSignals.h"
#include "app/window/FrameDrawer.h"
#include "app/window/GameWindow.h"
#include "app/window/OffscreenTarget.h"
#include "engine/core/World.h"

namespace app {

bool Screenshot::Take(GameRuntime& runtime, const Settings& settings, GameWindow* preview, std::string& error) {
  auto target = OffscreenTarget::Create(settings.width, settings.height, error);
  if (!target) return false;
  auto text = TextCache::Open(settings.fontPath, error);
  if (!text) return false;
  const std::unique_ptr<FrameDrawer> drawer = FrameDrawer::Create(std::move(text), error);
  if (!drawer) return false;

  engine::World& world = runtime.world();
  const Letterbox area = Letterbox::Fit(target->width(), target->height());
  world.screen().width = std::max(1, area.width);
  world.screen().height = std::max(1, area.height);
  const int64_t frames = std::max<int64_t>(1, settings.frames);
  // A termination signal ends the run early too (the caller says so).
  for (int64_t i = 0; i < frames && QuitSignals::Received() == 0; ++i) {
    runtime.RunFrameHook();
    world.FrameUpdate(kFrameSeconds);
    target->Bind();
    drawer->Draw(world, area, target->width(), target->height(), PauseOverlay::Hidden);
    world.FrameEnd();
    if (!preview) continue;
    // Closing the preview ends the run early; the picture is still of the last frame drawn.
    target->ReadBack();
    if (!preview->ShowPicture(target->surface())) break;
  }
  return target->SavePng(settings.file, error);
}

}  // namespace app
