// A game that cannot start in the window says why in the window, not only on a
// terminal the player may not see. Driven through SDL's offscreen video driver.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "OffscreenDisplay.h"
#include "ShippedGameOptions.h"
#include "app/window/GameWindow.h"
#include "app/window/NoticeDrawer.h"
#include "app/window/PlayCommand.h"
#include "app/window/SdlSession.h"
#include "engine/core/FolderLock.h"
#include "support/GameFixture.h"

namespace {

class WindowNoticeTest : public ::testing::Test {
 protected:
  std::unique_ptr<app::SdlSession> sdl;

  void SetUp() override {
    std::string error;
    sdl = testing_support::StartOffscreenDisplay(error);
    if (!sdl) GTEST_SKIP() << "SDL's offscreen video driver is unavailable: " << error;
  }
  void TearDown() override {
    sdl.reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }

  // The one window the test opened.
  static SDL_Window* OpenWindow() {
    SDL_Window* found = nullptr;
    for (Uint32 id = 1; id < 64; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) found = w;
    return found;
  }
};

struct Pixels {
  int background = 0;  // the notice's dark ground
  int heading = 0;     // the orange heading
  int white = 0;       // the cause
  int nearEdges = 0;   // anything but the ground in the outer twentieth either side
};

Pixels Count(const std::vector<uint8_t>& rgba, int width, int height) {
  Pixels p;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint8_t* px = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
      const int r = px[0], g = px[1], b = px[2];
      const bool ground = r == 24 && g == 30 && b == 40;
      p.background += ground;
      p.heading += r > 230 && g > 170 && g < 220 && b < 100;
      p.white += r > 240 && g > 240 && b > 240;
      p.nearEdges += !ground && (x < width / 20 || x >= width - width / 20);
    }
  return p;
}

TEST_F(WindowNoticeTest, ASecondGameOnTheSameDataFolderSaysSoInItsWindowAndExitsWithOne) {
  testing_support::TempFolder folder;
  std::string error;
  engine::FolderLock::Outcome outcome{};
  const auto firstGame = engine::FolderLock::Acquire(folder.path, outcome, error);
  ASSERT_TRUE(firstGame) << error;
  // A narrow window, so the cause (which names the whole folder path) has to wrap.
  auto window = app::GameWindow::Open({360, 640, app::TextCache::kDefaultFontPath}, error);
  ASSERT_TRUE(window) << error;
  app::Options options = testing_support::ShippedGameOptions(folder.path);
  options.frames = 3;

  testing::internal::CaptureStderr();
  EXPECT_EQ(app::PlayInWindow(*window, options), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("is in use by another running game"), std::string::npos) << err;

  SDL_Window* sdlWindow = OpenWindow();
  ASSERT_NE(sdlWindow, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), app::NoticeDrawer::kHeading);
  std::vector<uint8_t> shown;
  int width = 0, height = 0;
  window->ReadShown(shown, width, height);
  ASSERT_GT(width * height, 0);
  const Pixels p = Count(shown, width, height);
  const int all = width * height;
  EXPECT_GT(p.background, all / 2) << "the notice covers the window";
  EXPECT_GT(p.heading, 200) << "the heading is drawn";
  EXPECT_GT(p.white, 500) << "the cause is drawn";
  EXPECT_EQ(p.nearEdges, 0) << "every line fits inside the window";
}

TEST_F(WindowNoticeTest, AKeyOrClosingTheWindowEndsTheNotice) {
  std::string error;
  auto window = app::GameWindow::Open({320, 240, app::TextCache::kDefaultFontPath}, error);
  ASSERT_TRUE(window) << error;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_SPACE;
  SDL_PushEvent(&key);
  // Without the key it would stay up for a thousand frames.
  window->ShowNotice("The data folder is in use.", 1000);
  EXPECT_TRUE(window->closed());
}

}  // namespace
