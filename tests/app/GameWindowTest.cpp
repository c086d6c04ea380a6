// The window's input, driven through SDL's offscreen video driver: no display needed.

#include <gtest/gtest.h>

#include <vector>

#include "OffscreenDisplay.h"
#include "app/GameRuntime.h"
#include "app/window/GameWindow.h"
#include "app/window/SdlSession.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "ShippedGameOptions.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"

namespace {

// Records the application events the window sends to the components.
class AppEventProbe : public engine::Component {
 public:
  // Grows in arrival order and is not cleared between checks, so an expected list has to hold
  // everything sent since SetUp.
  std::vector<std::string> events;
  void OnApplicationFocus(bool focus) override { events.push_back(focus ? "focus" : "unfocus"); }
  void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
};

class GameWindowTest : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  std::unique_ptr<app::SdlSession> sdl;
  std::unique_ptr<app::GameWindow> window;
  std::unique_ptr<app::GameRuntime> runtime;
  // Owned by the world's object, not by the fixture, so it dangles once TearDown resets runtime.
  AppEventProbe* probe = nullptr;

  // A skip or a failed ASSERT_TRUE here keeps the test body from running, so the bodies use
  // window, runtime and probe without null checks. TearDown still runs then, which is why it has
  // to cope with members that were not set.
  void SetUp() override {
    std::string error;
    sdl = testing_support::StartOffscreenDisplay(error);
    if (!sdl) GTEST_SKIP() << "SDL's offscreen video driver is unavailable: " << error;
    window = app::GameWindow::Open({1280, 720, app::TextCache::kDefaultFontPath}, error);
    ASSERT_TRUE(window) << error;
    runtime = app::GameRuntime::Boot(testing_support::ShippedGameOptions(folder.path + "/data"), error);
    ASSERT_TRUE(runtime) << error;
    auto& o = runtime->world().CreateObject("Probe");
    runtime->world().DontDestroyOnLoad(o);
    probe = &o.AddComponent<AppEventProbe>();
    runtime->world().FlushPending();
    // Left in the queue, those events would reach the first Run ahead of the test's own and could
    // add entries to the probe's list.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // whatever opening the window queued
  }
  // The window goes first and SDL last, since the window was opened on the SDL session. Hints
  // belong to the whole process, so they are reset for the tests that follow.
  void TearDown() override {
    window.reset();
    runtime.reset();
    sdl.reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }

  // Only queues the event; nothing reacts until the next Run. SDL_Event is a union, so the
  // coordinates must go into the member that matches the type.
  static void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  static void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  engine::PointerInput& pointer() { return runtime->world().system<engine::PointerInput>(); }
};

TEST_F(GameWindowTest, TheMouseIsTheFingerInLetterboxedGamePixels) {
  // In a 1280x720 window the game area is 405 wide and starts at x = 437. Pixel centres and a
  // bottom-left origin give x = 640 - 437 + 0.5 = 203.5 and y = 720 - 360 - 0.5 = 359.5.
  PushMouse(SDL_MOUSEBUTTONDOWN, 640, 360);
  window->Run(*runtime, 1);
  EXPECT_EQ(runtime->world().screen().width, 405);
  EXPECT_EQ(runtime->world().screen().height, 720);
  ASSERT_EQ(pointer().touchCount(), 1);
  EXPECT_EQ(pointer().GetTouch(0).fingerId, 0);
  EXPECT_EQ(pointer().GetTouch(0).position, (engine::Vector2{203.5f, 359.5f}));
  EXPECT_TRUE(pointer().GetMouseButtonDown(0));

  // A drag out into the bar stays on the area's edge; the release lifts the finger.
  PushMouse(SDL_MOUSEMOTION, 100, 200);
  window->Run(*runtime, 1);
  // x = 100 lies left of 437 and is clamped to 0, while y still follows the mouse: 720 - 200 - 0.5
  // = 519.5.
  EXPECT_EQ(pointer().GetTouch(0).position, (engine::Vector2{0.0f, 519.5f}));
  PushMouse(SDL_MOUSEBUTTONUP, 100, 200);
  window->Run(*runtime, 1);
  EXPECT_TRUE(pointer().GetMouseButtonUp(0));

  // A press in the bars is no touch at all.
  PushMouse(SDL_MOUSEBUTTONDOWN, 50, 360);
  window->Run(*runtime, 2);
  EXPECT_EQ(pointer().touchCount(), 0);
  EXPECT_FALSE(pointer().GetMouseButton(0));
}

TEST_F(GameWindowTest, EscapePausesTheGameAndEscapeAgainResumesIt) {
  window->Run(*runtime, 2);
  const uint64_t framesBefore = runtime->world().time().frameCount();
  PushKey(SDLK_ESCAPE);
  window->Run(*runtime, 3);
  EXPECT_EQ(runtime->world().time().frameCount(), framesBefore) << "a paused game is not stepped";
  EXPECT_EQ(probe->events, (std::vector<std::string>{"unfocus", "pause"}));

  PushKey(SDLK_ESCAPE);
  window->Run(*runtime, 2);
  // Resuming mirrors pausing: the game is resumed before it regains focus, just as it lost focus
  // before it was paused.
  EXPECT_EQ(probe->events, (std::vector<std::string>{"unfocus", "pause", "resume", "focus"}));
  EXPECT_GT(runtime->world().time().frameCount(), framesBefore);
}

TEST_F(GameWindowTest, ClosingTheWindowEndsTheRun) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Queued before Run, because that call returns only once the close has been handled; if it were
  // ignored, the test would hang rather than fail.
  SDL_PushEvent(&quit);
  window->Run(*runtime);  // no frame limit: only the close ends it
  EXPECT_TRUE(window->closed());
}

}  // namespace
