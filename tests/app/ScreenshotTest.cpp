/*
 * Plays the shipped game for some frames, has the last one written as a PNG and checks the pixels
 * read back from it. The fixture's SetUp gives each test its own folder and booted game, or skips
 * the test where OpenGL ES 3 is not to be had. The tests then vary the settings: the file to
 * write, the font to open and the number of frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "OffscreenGame.h"
#include "Picture.h"
#include "ShippedGameOptions.h"
#include "app/GameRuntime.h"
#include "app/window/Screenshot.h"
#include "app/window/SdlSession.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"

namespace {

using testing_support::Picture;

class ScreenshotTest : public testing_support::OffscreenGame {
 protected:
  app::Screenshot::Settings Settings(int64_t frames) const {
    app::Screenshot::Settings s;
    s.frames = frames;
    s.file = folder.path + "/level.png";
    s.width = 360;
    s.height = 640;
    return s;
  }
};

TEST_F(ScreenshotTest, DrawsTheFirstLevelWithItsHudOffscreen) {
  std::string error;
  const auto settings = Settings(30);
  ASSERT_TRUE(app::Screenshot::Take(*runtime, settings, nullptr, error)) << error;
  ASSERT_EQ(runtime->world().scenes().activeSceneName(), "Level1");

  const Picture picture = Picture::Load(settings.file);
  ASSERT_TRUE(picture.loaded()) << settings.file;
  EXPECT_EQ(picture.width, 360);
  EXPECT_EQ(picture.height, 640);
  // Shaded shapes and antialiased text: far more than a cleared screen's one colour.
  EXPECT_GT(picture.distinctColours(), 50u);

  // The top strip is the HUD's bar, blended over whatever lies behind it: each
  // channel between alpha * bar and alpha * bar + (1 - alpha).
  engine::SceneObject* bar = runtime->world().Find("TopBar");
  ASSERT_NE(bar, nullptr);
  const engine::Color c = bar->GetComponent<engine::Image>()->renderColor();
  // 150 of the layout's 1920 units come to 50 of the picture's 640 rows, so the loop samples rows
  // 2, 25 and 47: near both edges and in the middle.
  const int barPixels = static_cast<int>(150.0f / 1920.0f * 640.0f);  // the bar's layout height
  for (int y : {2, barPixels / 2, barPixels - 3}) {
    const auto& px = picture.at(picture.width / 2, y);
    const float channels[] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k) {
      const float v = px[static_cast<size_t>(k)] / 255.0f;
      // The 0.02 leaves room for about five steps of 255, to absorb rounding in the blend and in
      // the stored bytes.
      EXPECT_GE(v, c.a * channels[k] - 0.02f) << "row " << y << " channel " << k;
      EXPECT_LE(v, c.a * channels[k] + (1.0f - c.a) + 0.02f) << "row " << y << " channel " << k;
    }
  }
  // Below the bar the scene shows, in another colour.
  const auto& bar0 = picture.at(picture.width / 2, barPixels / 2);
  // Row 80, 30 rows under the bar's edge; the differences of the three channels are summed, so the
  // limit of 60 is out of 765.
  const auto& scene = picture.at(picture.width / 2, barPixels + 30);
  int difference = 0;
  for (size_t k = 0; k < 3; ++k) difference += std::abs(int(bar0[k]) - int(scene[k]));
  EXPECT_GT(difference, 60);
}

TEST_F(ScreenshotTest, SameRunGivesTheSamePicture) {
  std::string error;
  auto first = Settings(20);
  ASSERT_TRUE(app::Screenshot::Take(*runtime, first, nullptr, error)) << error;

  // The second game boots on a data folder of its own, because the first has already played on its
  // folder and a save left there could change the start. The frame count must match too, or the
  // pictures would show different moments.
  auto again = app::GameRuntime::Boot(testing_support::ShippedGameOptions(folder.path + "/data2"), error);
  ASSERT_TRUE(again) << error;
  auto second = Settings(20);
  second.file = folder.path + "/again.png";
  ASSERT_TRUE(app::Screenshot::Take(*again, second, nullptr, error)) << error;
  EXPECT_EQ(Picture::Load(first.file).pixels, Picture::Load(second.file).pixels);
}

TEST_F(ScreenshotTest, FailuresNameTheirCauseAndWriteNothing) {
  struct Case {
    const char* what;
    std::string fontPath;
    std::string file;
    // Text the error must contain; both cases use the path at fault, so a message that only says
    // something failed does not pass.
    std::string causeMentions;
  };
  const std::string missingFont = folder.path + "/no-such-font.ttf";
  const std::string unwritable = folder.path + "/no/such/folder/shot.png";
  const std::vector<Case> cases = {
      {"missing font", missingFont, folder.path + "/a.png", missingFont},
      {"unwritable file", app::TextCache::kDefaultFontPath, unwritable, unwritable},
  };
  for (const auto& c : cases) {
    auto settings = Settings(2);
    settings.fontPath = c.fontPath;
    settings.file = c.file;
    // Fresh for each case, so a message left by the one before cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(app::Screenshot::Take(*runtime, settings, nullptr, error)) << c.what;
    EXPECT_NE(error.find(c.causeMentions), std::string::npos) << c.what << ": " << error;
    // In the font case the folder can be written to, so this shows that the failure left no
    // picture behind.
    EXPECT_FALSE(std::filesystem::exists(c.file)) << c.what;
  }
}

}  // namespace
