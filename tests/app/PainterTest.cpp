// The interface's painter and the frame's clear, drawn offscreen through OpenGL ES:
// rectangles cover the pixels they should, text lands inside the box it measures,
// and the clear gives the background and the bars.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ostream>
#include <string>

#include "app/window/FrameDrawer.h"
#include "app/window/OffscreenTarget.h"
#include "app/window/Painter.h"
#include "app/window/SdlSession.h"
#include "engine/core/World.h"
#include "engine/view/Camera.h"

namespace {

using engine::Color;
using Rgb = std::array<int, 3>;

constexpr int kSize = 64;

// Steps rows by the surface's pitch, since a row may take more than x * 4 bytes, and drops the
// fourth byte. It shows what the last ReadBack fetched, with row 0 at the top; x and y must lie
// inside the picture.
Rgb PixelAt(app::OffscreenTarget& target, int x, int y) {
  const SDL_Surface* s = target.surface();
  const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2]};
}

// An offscreen picture and a drawer, or the test is skipped where EGL offers no OpenGL ES 3.
class PainterTest : public ::testing::Test {
 protected:
  // Declared in the order they are made: members are destroyed in reverse, so the drawer goes
  // first and the SDL session last.
  std::unique_ptr<app::SdlSession> sdl;
  std::unique_ptr<app::OffscreenTarget> target;
  std::unique_ptr<app::FrameDrawer> drawer;

  void SetUp() override {
    std::string error;
    sdl = app::SdlSession::Start(app::VideoNeed::NoDisplay, error);
    ASSERT_TRUE(sdl) << error;
    target = app::OffscreenTarget::Create(kSize, kSize, error);
    if (!target) GTEST_SKIP() << "no offscreen OpenGL ES 3 here: " << error;
    auto text = app::TextCache::Open(app::TextCache::kDefaultFontPath, error);
    ASSERT_TRUE(text) << error;
    drawer = app::FrameDrawer::Create(std::move(text), error);
    ASSERT_TRUE(drawer) << error;
    target->Bind();
    // The ground is strong in red and green but weak in blue, so white text can be told from it by
    // the blue channel alone.
    glClearColor(200 / 255.0f, 180 / 255.0f, 40 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    drawer->canvas().Begin(kSize, kSize);
  }

  app::Painter MakePainter() { return app::Painter(drawer->canvas(), {0, 0, kSize, kSize}, drawer->text()); }
  // Flushes before reading back, so that what the canvas still holds is drawn before the pixels
  // are copied; PixelAt is of use only after this.
  void Finish() {
    drawer->canvas().Flush();
    target->ReadBack();
  }
};

TEST_F(PainterTest, ARectangleCoversExactlyItsPixels) {
  app::Painter painter = MakePainter();
  painter.FillRect({4.0f, 6.0f, 20.0f, 10.0f}, Color(0.1f, 0.5f, 0.9f, 1.0f));  // game pixels, y up
  Finish();
  const Rgb ground{200, 180, 40};
  // The fill in bytes, halves rounded up: 0.1 * 255 = 25.5 gives 26, 127.5 gives 128 and 229.5
  // gives 230.
  const Rgb fill{26, 128, 230};
  // Rows 6..15 up from the bottom are output rows 48..57 from the top.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool inside = x >= 4 && x < 24 && y >= kSize - 16 && y < kSize - 6;
      const Rgb got = PixelAt(*target, x, y);
      // ASSERT stops at the first wrong pixel, where EXPECT could report up to 4096 of them.
      ASSERT_EQ(got, inside ? fill : ground) << "pixel " << x << "," << y;
    }
}

TEST_F(PainterTest, TextLandsInsideTheBoxItMeasures) {
  app::Painter painter = MakePainter();
  const std::string text = "Juice 0/5";
  const int size = 12;
  painter.DrawText(text, size, {2.0f, 40.0f}, Color::white());
  Finish();
  const auto [width, height] = drawer->text().Measure(text, size);
  ASSERT_GT(width, 20);
  int inked = 0, strays = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // White has blue 255 against the ground's 40, so a blended edge pixel counts once the glyph
      // covers about 37% of it: (120 - 40) / 215.
      const bool white = PixelAt(*target, x, y)[2] > 120;  // the ground has little blue
      // The box hangs down from 40 pixels above the bottom, which is output row 24, and one extra
      // column is allowed on its right.
      const bool inBox = x >= 2 && x < 2 + width + 1 && y >= kSize - 40 && y < kSize - 40 + height;
      (inBox ? inked : strays) += white ? 1 : 0;
    }
  // Without this, a painter that draws nothing would pass the check for strays.
  EXPECT_GT(inked, 30) << "the glyphs show";
  EXPECT_EQ(strays, 0) << "and nothing outside the measured box";
}

TEST(FrameDrawerTest, TheClearGivesTheBackgroundAndTheBarsStayDark) {
  std::string error;
  auto sdl = app::SdlSession::Start(app::VideoNeed::NoDisplay, error);
  ASSERT_TRUE(sdl) << error;
  auto target = app::OffscreenTarget::Create(200, 100, error);
  if (!target) GTEST_SKIP() << "no offscreen OpenGL ES 3 here: " << error;
  engine::World world(1);
  auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
  camera.backgroundColor = Color::FromBytes(40, 120, 200).WithAlpha(0.5f);  // drawn opaque all the same
  world.FlushPending();

  auto drawer = app::FrameDrawer::Create(std::make_unique<app::TextCache>(app::TextCache::kDefaultFontPath), error);
  ASSERT_TRUE(drawer) << error;
  const app::Letterbox area = app::Letterbox::Fit(200, 100);
  // Makes sure column 2, sampled below, lies well inside the left bar.
  ASSERT_GT(area.x, 10);
  target->Bind();
  drawer->Draw(world, area, 200, 100, app::PauseOverlay::Hidden);
  target->ReadBack();
  EXPECT_EQ(PixelAt(*target, 100, 50), (Rgb{40, 120, 200}));
  const Rgb bars{15, 18, 23};
  EXPECT_EQ(PixelAt(*target, 2, 50), bars);
  EXPECT_EQ(PixelAt(*target, 197, 50), bars);
}

}  // namespace
