// The painter's fast paths must draw what the general ones would: rectangles filled
// as rectangles cover the pixels the triangle rasteriser covers, soft shadows lie
// where their axes say, and the frame's clear gives the background and the bars.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

#include "app/window/FrameDrawer.h"
#include "app/window/OffscreenTarget.h"
#include "app/window/Painter.h"
#include "app/window/SdlSession.h"
#include "app/window/SoftDisc.h"
#include "engine/core/World.h"
#include "engine/view/Camera.h"

namespace {

using engine::Color;
using engine::Vector2;
using Rgb = std::array<int, 3>;

constexpr int kSize = 64;

Rgb PixelAt(const app::OffscreenTarget& target, int x, int y) {
  SDL_RenderFlush(target.renderer());
  const SDL_Surface* s = target.surface();
  const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
  Uint32 value = 0;
  std::memcpy(&value, row + x * 4, 4);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(value, s->format, &r, &g, &b);
  return {r, g, b};
}

class PainterTest : public ::testing::Test {
 protected:
  std::unique_ptr<app::SdlSession> sdl;
  std::unique_ptr<app::OffscreenTarget> fast;
  std::unique_ptr<app::OffscreenTarget> reference;
  std::unique_ptr<app::TextCache> text;
  app::TextureHandle disc;

  void SetUp() override {
    std::string error;
    sdl = app::SdlSession::Start(app::VideoNeed::NoDisplay, error);
    ASSERT_TRUE(sdl) << error;
    fast = app::OffscreenTarget::Create(kSize, kSize, error);
    reference = app::OffscreenTarget::Create(kSize, kSize, error);
    ASSERT_TRUE(fast && reference) << error;
    text = std::make_unique<app::TextCache>(fast->renderer(), app::TextCache::kDefaultFontPath);
    disc = app::SoftDisc::Make(fast->renderer());
    ASSERT_TRUE(disc) << SDL_GetError();
    Clear();
  }

  void Clear() {
    for (auto* t : {fast.get(), reference.get()}) {
      SDL_SetRenderDrawColor(t->renderer(), 200, 180, 40, 255);
      SDL_RenderClear(t->renderer());
    }
  }

  app::Painter PainterOn(app::OffscreenTarget& target) {
    return app::Painter(target.renderer(), {0, 0, kSize, kSize}, *text, disc.get());
  }
};

struct RectCase {
  const char* name;
  engine::Rect rect;  // game pixels, origin bottom-left
  Color color;
};
std::ostream& operator<<(std::ostream& out, const RectCase& c) { return out << c.name; }

TEST_F(PainterTest, RectanglesCoverThePixelsTheirTrianglesWould) {
  const RectCase cases[] = {
      {"whole pixels, opaque", {4.0f, 6.0f, 20.0f, 10.0f}, Color(0.1f, 0.5f, 0.9f, 1.0f)},
      {"fractional edges, opaque", {3.4f, 7.6f, 20.3f, 9.8f}, Color(0.8f, 0.2f, 0.3f, 1.0f)},
      {"fractional edges, translucent", {10.7f, 30.2f, 33.1f, 12.45f}, Color(0.0f, 0.0f, 0.0f, 0.4f)},
      {"thinner than a pixel", {40.2f, 2.0f, 0.6f, 30.0f}, Color(1.0f, 1.0f, 1.0f, 1.0f)},
      {"past the edges", {-5.5f, 50.5f, 80.0f, 30.0f}, Color(0.3f, 0.9f, 0.3f, 1.0f)},
  };
  for (const RectCase& c : cases) {
    Clear();
    app::Painter painter = PainterOn(*fast);
    painter.FillRect(c.rect, c.color);
    // The general path: the same rectangle as two triangles in output pixels (y down).
    const SDL_Color sdl = app::ToSdlColor(c.color);
    const auto vertex = [&](float x, float y) { return SDL_Vertex{{x, kSize - y}, sdl, {0.0f, 0.0f}}; };
    const engine::Rect& r = c.rect;
    const SDL_Vertex quad[] = {vertex(r.x, r.y), vertex(r.xMax(), r.y),      vertex(r.xMax(), r.yMax()),
                               vertex(r.x, r.y), vertex(r.xMax(), r.yMax()), vertex(r.x, r.yMax())};
    SDL_SetRenderDrawBlendMode(reference->renderer(), sdl.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(reference->renderer(), nullptr, quad, 6, nullptr, 0);

    int mismatches = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const Rgb a = PixelAt(*fast, x, y);
        const Rgb b = PixelAt(*reference, x, y);
        for (size_t k = 0; k < 3; ++k)
          if (std::abs(a[k] - b[k]) > 1) ++mismatches;  // blending may round one way or the other
      }
    EXPECT_EQ(mismatches, 0) << c;
  }
}

TEST_F(PainterTest, ASoftShadowDarkensAlongItsAxesAndFadesToNothing) {
  app::Painter painter = PainterOn(*fast);
  const Rgb ground = PixelAt(*fast, 0, 0);
  // A long ellipse along the rising diagonal (game pixels, y up), narrow across it.
  const Vector2 centre{32.0f, 32.0f};
  const Vector2 along{20.0f, 20.0f};
  const Vector2 across{-4.0f, 4.0f};
  painter.FillSoftShadow(centre, along, across, 0.8f);
  const auto at = [&](Vector2 game) {
    return PixelAt(*fast, static_cast<int>(game.x), kSize - 1 - static_cast<int>(game.y));
  };

  const Rgb middle = at(centre);
  EXPECT_NEAR(middle[0], ground[0] * 0.2, 6) << "the centre is as dark as the shadow's alpha";
  const Rgb onAxis = at(centre + along * 0.6f);
  EXPECT_LT(onAxis[0], ground[0] - 20) << "part-way along the long axis";
  EXPECT_GT(onAxis[0], middle[0]) << "fainter than the centre";
  EXPECT_EQ(at(centre + Vector2{20.0f, -20.0f} * 0.6f), ground) << "the same distance across lies outside";
  EXPECT_EQ(at(centre + along * 1.1f), ground) << "beyond the rim";
}

TEST(FrameDrawerTest, TheClearGivesTheBackgroundAndTheBarsStayDark) {
  std::string error;
  auto sdl = app::SdlSession::Start(app::VideoNeed::NoDisplay, error);
  ASSERT_TRUE(sdl) << error;
  auto target = app::OffscreenTarget::Create(200, 100, error);
  ASSERT_TRUE(target) << error;
  engine::World world(1);
  auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
  camera.backgroundColor = Color::FromBytes(40, 120, 200).WithAlpha(0.5f);  // drawn opaque all the same
  world.FlushPending();

  app::FrameDrawer drawer(std::make_unique<app::TextCache>(target->renderer(), app::TextCache::kDefaultFontPath));
  const app::Letterbox area = app::Letterbox::Fit(200, 100);
  ASSERT_GT(area.x, 10);
  drawer.Draw(world, target->renderer(), area, 200, 100, app::PauseOverlay::Hidden);
  EXPECT_EQ(PixelAt(*target, 100, 50), (Rgb{40, 120, 200}));
  const Rgb bars{15, 18, 23};
  EXPECT_EQ(PixelAt(*target, 2, 50), bars);
  EXPECT_EQ(PixelAt(*target, 197, 50), bars);
}

}  // namespace
