#pragma once
// The shipped game booted on a fresh data folder, with SDL started for drawing
// offscreen with OpenGL ES (no display needed): for tests of the window's pictures,
// which Take draws as the screenshot command does.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Picture.h"
#include "ShippedGameOptions.h"
#include "app/GameRuntime.h"
#include "app/window/Screenshot.h"
#include "app/window/SdlSession.h"
#include "app/window/gl/HeadlessContext.h"
#include "support/TestWorld.h"

namespace testing_support {

class OffscreenGame : public ::testing::Test {
 protected:
  TempFolder folder;
  std::unique_ptr<app::SdlSession> sdl;
  std::unique_ptr<app::GameRuntime> runtime;

  void SetUp() override {
    std::string error;
    sdl = app::SdlSession::Start(app::VideoNeed::NoDisplay, error);
    ASSERT_TRUE(sdl) << error;
    // Pictures are drawn with OpenGL ES 3 through EGL; a machine without it skips them, saying so.
    if (!app::HeadlessContext::Create(error)) GTEST_SKIP() << "no offscreen OpenGL ES 3 here: " << error;
    BeforeBoot(folder.path + "/data");
    runtime = app::GameRuntime::Boot(ShippedGameOptions(folder.path + "/data"), error);
    ASSERT_TRUE(runtime) << error;
  }
  // Lays out the data folder before the game boots on it (a save of the test's own, say).
  virtual void BeforeBoot(const std::string& /*dataDir*/) {}

  // Plays `frames` more frames and draws the last at width x height pixels.
  Picture Take(int64_t frames, int width = app::Screenshot::Settings{}.width,
               int height = app::Screenshot::Settings{}.height) {
    app::Screenshot::Settings s;
    s.frames = frames;
    s.width = width;
    s.height = height;
    s.file = folder.path + "/picture.png";
    std::string error;
    EXPECT_TRUE(app::Screenshot::Take(*runtime, s, nullptr, error)) << error;
    return Picture::Load(s.file);
  }
};

}  // namespace testing_support
