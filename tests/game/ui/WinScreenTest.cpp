/*
 * Shows a win screen at 64 frames a second and checks its fade, its two score counters, the
 * crystals' flight and its one-time next button. Tests call Build first, which adds the
 * controller, fills in its fields and steps one frame; SetAndShowScore then starts the sequence.
 * Its second argument is what the total held before, so the total ends at the sum of both. Results
 * are read from the labels, the group's alpha and the count of NextClicked events.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/core/EventManager.h"
#include "game/ui/WinCanvasController.h"
#include "support/UiFixture.h"

using namespace engine;
using testing_support::UiWorld;

namespace {

class WinScreenTest : public UiWorld {
 protected:
  Canvas& canvas = MakeCanvas("hud");
  SceneObject& screen = MakeElement("win", canvas.transform(), 0.0f, 0.0f, 1080.0f, 1920.0f);
  CanvasGroup& group = screen.AddComponent<CanvasGroup>();
  CanvasGroup& banner = MakeElement("banner", screen.transform(), 0, 0, 10, 10).AddComponent<CanvasGroup>();
  Label& achieved = MakeElement("achieved", screen.transform(), 400, 1000, 200, 100).AddComponent<Label>();
  Label& total = MakeElement("total", screen.transform(), 400, 800, 200, 100).AddComponent<Label>();
  SceneObject& panel = MakeElement("coins", canvas.transform(), 700, 1700, 300, 100);
  SceneObject& target = MakeElement("coinIcon", panel.transform(), 0, 0, 100, 100);
  // Crystals start at (500, 1100), well away from the icon in the panel, so ending on the target
  // proves that they moved.
  Template crystal{"crystal", [](SceneObject& root) {
                     auto& rect = root.AddComponent<RectTransform>();
                     rect.PinTo({0.0f, 0.0f});
                     rect.anchoredPosition = {500.0f, 1100.0f};
                     rect.sizeDelta = {40.0f, 40.0f};
                     root.AddComponent<Image>();
                   }};
  game::WinCanvasController* win = nullptr;
  int nexts = 0;

  // Starts from a clear group that takes no input, since the press test relies on that state. The
  // durations are whole numbers of 1/64 s frames (0.25 s is 16, 0.0625 s is 4), which keeps frame
  // counts exact. The fields are set before the Step at the end, so the controller's first frame
  // already sees them.
  void Build(int32_t crystals) {
    group.SetAlpha(0.0f);
    group.interactable = false;
    auto& c = screen.AddComponent<game::WinCanvasController>();
    c.winCanvasFadeInDuration = 0.25f;
    c.achievedScoreLerpDuration = 1.0f;
    c.totalScoreLerpDuration = 1.0f;
    c.crystalCount = crystals;
    c.crystalTweenTime = 0.25f;
    c.crystalInterval = 0.0625f;
    c.crystalMoveToTargetDelay = 0.125f;
    c.crystalWaitForAlphaDuration = 0.125f;
    c.crystalEndToFadeOutTime = 0.125f;
    c.crystalTarget = target.GetComponent<RectTransform>();
    c.currencyPanel = panel.GetComponent<RectTransform>();
    c.totalScoreText = &total;
    c.achievedScoreText = &achieved;
    c.crystalPrefab = &crystal;
    c.winCanvasGroup = &group;
    c.highScoreCanvasGroup = &banner;
    win = &c;
    world.system<game::EventManager>().NextClicked.Subscribe([this] { ++nexts; });
    Step();
  }
  // Frames stepped until the condition holds (-1 when it never does within the limit).
  template <class Condition>
  int FramesUntil(Condition done, int limit = 1000) {
    // The condition is tested before each step, so 0 means it held already and no frame was spent.
    // A result of 16 means that 16 steps were made.
    for (int frames = 0; frames <= limit; ++frames) {
      if (done()) return frames;
      Step();
    }
    return -1;
  }
};

struct LevelCountCase {
  int32_t score;
  int frameOfScore;  // counted from the count's first frame
  std::string name;
};
// Lets a failing case print its name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const LevelCountCase& c) { return os << c.name; }

class LevelCountTest : public WinScreenTest, public ::testing::WithParamInterface<LevelCountCase> {};

TEST_P(LevelCountTest, ReachesTheScoreOnTheFrameItsRoundedShareDoes) {
  Build(0);
  const LevelCountCase& c = GetParam();
  win->SetAndShowScore(c.score, 0, false);
  // The 0.25 s fade takes 16 frames. This has to be an assertion that stops the test, because the
  // count below starts from the frame reached here.
  ASSERT_EQ(FramesUntil([&] { return group.alpha() == 1.0f; }), 16);
  // The count's first frame (share 0) is the one in which the fade ends.
  const std::string target = std::to_string(c.score);
  // For a score of 4, frame 55 gives 3.4375 and shows 3, while frame 56 gives 3.5 and shows 4. For
  // 7, frame 59 gives 6.45 and frame 60 gives 6.56, the first to show 7.
  EXPECT_EQ(FramesUntil([&] { return achieved.text == target; }), c.frameOfScore);
}

// With a 1 s count at 64 frames a second, frame k shows k/64 of the score rounded,
// halves to the even number: 0.5 gives 0, 3.5 gives 4, and 7 needs more than 6.5.
INSTANTIATE_TEST_SUITE_P(Rounding, LevelCountTest,
                         ::testing::Values(LevelCountCase{1, 33, "HalfOfOneRoundsDown"},
                                           LevelCountCase{4, 56, "ThreeAndAHalfRoundsUp"},
                                           LevelCountCase{7, 60, "SevenAfterSixAndAHalf"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WinScreenTest, AZeroScoreLeavesTheLevelCounterAndAnEqualTotalShowsAtOnceWithoutCrystals) {
  Build(0);
  std::vector<std::string> totals;
  win->SetAndShowScore(0, 25, false);
  for (int frame = 0; frame < 200; ++frame) {
    // Records a text only when it differs from the last one, so the list holds the sequence of
    // figures shown, however many frames each stayed. A counting total would add entries between
    // the empty text and 25.
    if (totals.empty() || totals.back() != total.text) totals.push_back(total.text);
    EXPECT_EQ(achieved.text, "0");
    Step();
  }
  EXPECT_EQ(totals, (std::vector<std::string>{"", "25"})) << "no count through other figures";
}

TEST_F(WinScreenTest, ATotalBelowZeroCountsFromZero) {
  Build(0);
  // 30 on top of -12 must end at 18, yet the count may not pass through the negative figures on
  // its way.
  win->SetAndShowScore(30, -12, false);
  for (int frame = 0; frame < 300; ++frame) {
    // The label is empty until the total is first written, and stoi throws on an empty string.
    if (!total.text.empty()) EXPECT_GE(std::stoi(total.text), 0) << "frame " << frame;
    Step();
  }
  EXPECT_EQ(achieved.text, "30");
  EXPECT_EQ(total.text, "18");
}

TEST_F(WinScreenTest, CrystalsWaitHiddenThenFlyToTheTargetAndHideWhileThePanelPulses) {
  Build(3);
  ASSERT_EQ(win->crystals().size(), 3u);
  for (const Image* c : win->crystals()) {
    EXPECT_FALSE(c->sceneObject().activeSelf());
    EXPECT_EQ(c->alpha(), 0.0f);
  }
  auto& panelRect = *panel.GetComponent<RectTransform>();
  float largest = 1.0f;
  bool shown = false;
  win->SetAndShowScore(5, 10, false);
  for (int frame = 0; frame < 400; ++frame) {
    Step();
    // Sampled after each frame, because the pulse is over by the time the loop ends and only the
    // peak kept here shows that it happened.
    largest = std::max(largest, panelRect.scale().x);
    // Stays true once any crystal has been active and more than half opaque in the same frame.
    for (const Image* c : win->crystals()) shown |= c->sceneObject().activeSelf() && c->alpha() > 0.5f;
  }
  EXPECT_TRUE(shown);
  const Vector2 goal = target.GetComponent<RectTransform>()->screenPivot();
  for (const Image* c : win->crystals()) {
    EXPECT_FALSE(c->sceneObject().activeSelf());
    // A hidden crystal keeps its last position, so where it landed can still be read after the
    // flight.
    const Vector2 at = c->GetComponent<RectTransform>()->screenPivot();
    EXPECT_NEAR(at.x, goal.x, 0.01f);
    EXPECT_NEAR(at.y, goal.y, 0.01f);
  }
  EXPECT_FLOAT_EQ(largest, 1.2f);
  EXPECT_FLOAT_EQ(panelRect.scale().x, 1.0f) << "an even number of halves ends where it began";
  EXPECT_EQ(total.text, "15");
}

TEST_F(WinScreenTest, TheNextButtonWorksOnceAndOnlyOnceTheScreenShows) {
  Build(0);
  win->OnNextClicked();
  EXPECT_EQ(nexts, 0) << "a clear screen takes no presses";
  win->SetAndShowScore(3, 0, false);
  // No frame passes between the two presses, so the first one has to shut the group itself. The
  // event also arrives within the press, as the count is read without a step.
  win->OnNextClicked();
  win->OnNextClicked();
  EXPECT_EQ(nexts, 1);
  EXPECT_FALSE(group.interactable);
}

}  // namespace
