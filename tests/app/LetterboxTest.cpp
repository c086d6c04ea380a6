#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/window/Letterbox.h"

namespace {

struct AreaCase {
  int outputWidth, outputHeight;
  int x, y, width, height;
};

TEST(Letterbox, FitsThePortraitGameAreaCentredInAnyOutput) {
  const std::vector<AreaCase> cases = {
      {1280, 720, 437, 0, 405, 720},    // landscape window: bars left and right
      {720, 1280, 0, 0, 720, 1280},     // the game's own aspect: no bars
      {400, 1000, 0, 144, 400, 711},    // taller than the game: bars above and below
      {1000, 1000, 218, 0, 563, 1000},  // square
  };
  for (const auto& c : cases) {
    const auto box = app::Letterbox::Fit(c.outputWidth, c.outputHeight);
    EXPECT_EQ(box.x, c.x) << c.outputWidth << "x" << c.outputHeight;
    EXPECT_EQ(box.y, c.y) << c.outputWidth << "x" << c.outputHeight;
    EXPECT_EQ(box.width, c.width) << c.outputWidth << "x" << c.outputHeight;
    EXPECT_EQ(box.height, c.height) << c.outputWidth << "x" << c.outputHeight;
  }
  const auto empty = app::Letterbox::Fit(0, 720);
  EXPECT_EQ(empty.width, 0);
}

struct PointCase {
  int outputWidth, outputHeight;
  float windowX, windowY;
  std::optional<engine::Vector2> game;  // origin bottom-left, at the pixel's centre
};

TEST(Letterbox, MapsWindowPixelsToGamePixelsWithTheOriginBottomLeft) {
  const std::vector<PointCase> cases = {
      {1280, 720, 437, 719, engine::Vector2{0.5f, 0.5f}},      // bottom-left pixel of the area
      {1280, 720, 841, 0, engine::Vector2{404.5f, 719.5f}},    // top-right pixel
      {1280, 720, 640, 360, engine::Vector2{203.5f, 359.5f}},  // centre
      {1280, 720, 436, 360, std::nullopt},                     // left bar
      {1280, 720, 842, 360, std::nullopt},                     // right bar
      {400, 1000, 200, 144, engine::Vector2{200.5f, 710.5f}},  // top row under the upper bar
      {400, 1000, 200, 100, std::nullopt},                     // upper bar
      {720, 1280, 0, 1279, engine::Vector2{0.5f, 0.5f}},
  };
  for (const auto& c : cases) {
    const auto box = app::Letterbox::Fit(c.outputWidth, c.outputHeight);
    const auto game = box.ToGame(c.windowX, c.windowY);
    ASSERT_EQ(game.has_value(), c.game.has_value()) << c.windowX << "," << c.windowY;
    if (game) {
      EXPECT_EQ(*game, *c.game) << c.windowX << "," << c.windowY;
    }
  }
}

TEST(Letterbox, PullsPointsInTheBarsOntoTheAreaEdge) {
  const auto box = app::Letterbox::Fit(1280, 720);
  EXPECT_EQ(box.ToGameClamped(0, 360), (engine::Vector2{0.0f, 359.5f}));
  EXPECT_EQ(box.ToGameClamped(1279, -5), (engine::Vector2{405.0f, 720.0f}));
  // And back: a game point lands on the output pixel it came from.
  EXPECT_FLOAT_EQ(box.OutputX(203.5f), 640.5f);
  EXPECT_FLOAT_EQ(box.OutputY(359.5f), 360.5f);
}

}  // namespace
