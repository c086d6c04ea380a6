#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "OffscreenGame.h"
#include "Picture.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using testing_support::Picture;

// The window's picture of the tutorial: the arrow on screen points down at the
// control it means, and the instruction reads in light letters on its dark panel.
class TutorialDrawingTest : public testing_support::OffscreenGame {
 protected:
  static bool Near(const std::array<uint8_t, 4>& px, engine::Color c, int tolerance) {
    const int want[] = {int(c.r * 255.0f), int(c.g * 255.0f), int(c.b * 255.0f)};
    for (size_t k = 0; k < 3; ++k)
      if (std::abs(int(px[k]) - want[k]) > tolerance) return false;
    return true;
  }
  // Pixels of one colour in a row of a screen rect (screen y counts up from the bottom).
  static int CountInRow(const Picture& p, const engine::Rect& r, int row, engine::Color c) {
    const int y = p.height - 1 - (static_cast<int>(r.y) + row);
    int n = 0;
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
      if (x >= 0 && x < p.width && y >= 0 && y < p.height && Near(p.at(x, y), c, 12)) ++n;
    return n;
  }
};

TEST_F(TutorialDrawingTest, TheScreenArrowPointsDownAtTheExitAndThePanelReads) {
  Take(10);
  auto* tutorial = runtime->world().FindObjectOfType<game::TutorialManager>();
  ASSERT_NE(tutorial, nullptr);
  // Served until the tank ran dry: the tutorial points at the exit control.
  tutorial->StopCrateJumping();
  tutorial->GlassEmpty();
  tutorial->OpenInStoreUI();
  ASSERT_EQ(tutorial->tutorialStage(), game::Stages::JuiceFinished);
  // Frames at the top of the arrow's bobbing are the same in every run.
  const Picture picture = Take(1);
  ASSERT_TRUE(picture.loaded());

  const engine::Rect arrow = tutorial->uiTutorialArrow->screenRect();
  const engine::Rect exit = tutorial->leaveStoreButton->screenRect();
  EXPECT_GT(arrow.y, exit.y + exit.height * 0.5f) << "over the exit control";
  const engine::Color orange = tutorial->uiTutorialArrow->GetComponent<engine::Image>()->renderColor();
  // The head's base is the widest row, below the middle: the arrow points down.
  const int rows = static_cast<int>(arrow.height);
  int widestRow = -1, widest = 0;
  for (int row = 0; row < rows; ++row) {
    const int n = CountInRow(picture, arrow, row, orange);
    if (n > widest) widest = n, widestRow = row;
  }
  const int shaft = CountInRow(picture, arrow, rows - rows / 5, orange);
  EXPECT_GT(shaft, 0) << "the shaft in the top part";
  EXPECT_GT(widest, 2 * shaft);
  EXPECT_LT(widestRow, rows / 2) << "counted from the bottom";

  // The instruction: light letters in the middle row of the dark panel.
  const auto* panel = tutorial->tutorialCanvas->GetComponent<engine::RectTransform>();
  ASSERT_NE(panel, nullptr);
  const engine::Rect box = panel->screenRect();
  const int letters = CountInRow(picture, box, static_cast<int>(box.height / 2), engine::Color::white());
  EXPECT_GT(letters, 10) << "text drawn across the panel";
}

}  // namespace
