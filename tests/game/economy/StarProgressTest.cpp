/*
 * Checks the star rows that show purchases and tank levels, in a small world built by hand. The
 * base fixture makes a canvas and, on request, a row of outlines that each hold an empty star. A
 * test hands those stars to a progress component, reports a count or level, and lets simulated
 * time run before it reads the fills. The derived fixture adds a slider and a pop-up and wires
 * them up before the first refresh.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/economy/PurchaseProgress.h"
#include "game/economy/UpgradeProgress.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A canvas with a row of star outlines (each holding its star) at height 12.
class StarProgressTest : public testing_support::TestWorld {
 protected:
  SceneObject* canvas = nullptr;
  std::vector<SceneObject*> stars;

  void SetUp() override {
    canvas = &Make("Panel");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
  }
  void MakeStars(int count) {
    for (int i = 0; i < count; ++i) {
      SceneObject& outline = Make("Outline", &canvas->transform());
      // An x of 7 is no slot of a centred row, so an outline left where it was made shows up in
      // the position checks.
      outline.AddComponent<RectTransform>().anchoredPosition = {7.0f, 12.0f};
      SceneObject& star = Make("Star", &outline.transform());
      star.AddComponent<RectTransform>();
      star.AddComponent<Image>().SetFillAmount(0.0f);
      stars.push_back(&star);
    }
  }
  // The list holds the inner stars, so position and visibility are read from the parent outline,
  // while the fill belongs to the star's own image.
  SceneObject& Outline(int i) { return stars[static_cast<size_t>(i)]->transform().parent()->sceneObject(); }
  float X(int i) { return Outline(i).GetComponent<RectTransform>()->anchoredPosition.x; }
  float Fill(int i) { return stars[static_cast<size_t>(i)]->GetComponent<Image>()->fillAmount(); }
};

TEST_F(StarProgressTest, ConstantStarsAreCentredAndFillOneEachUpToTheCount) {
  MakeStars(3);
  auto& progress = canvas->AddComponent<game::PurchaseProgress>();
  progress.starToFill = stars;
  progress.offsetBetweenStars = 50.0f;
  progress.fillDuration = 0.25f;
  progress.AdjustStars(2);
  // Two fills of 0.25 s fit into this half second even when one waits for the other. The middle of
  // three stars is index 1, so star i belongs at (i - 1) x 50, which gives -50, 0 and 50.
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(X(0), -50.0f);
  EXPECT_FLOAT_EQ(X(1), 0.0f);
  EXPECT_FLOAT_EQ(X(2), 50.0f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Outline(i).activeSelf()) << i;
    EXPECT_FLOAT_EQ(Outline(i).GetComponent<RectTransform>()->anchoredPosition.y, 12.0f) << "the row keeps its height";
  }
  EXPECT_FLOAT_EQ(Fill(0), 1.0f);
  EXPECT_FLOAT_EQ(Fill(1), 1.0f);
  EXPECT_FLOAT_EQ(Fill(2), 0.0f);
  progress.AdjustStars(9);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Fill(2), 1.0f) << "a count beyond the stars fills them all";
}

TEST_F(StarProgressTest, ProgressiveStarsShowTheEarnedOnesAndOneEmptyCentredOnTheEarnedCount) {
  MakeStars(3);
  auto& progress = canvas->AddComponent<game::PurchaseProgress>();
  progress.starToFill = stars;
  progress.offsetBetweenStars = 50.0f;
  progress.isStarsProgressive = true;

  // With nothing earned, one empty star shows alone at the centre. No frame runs before the
  // checks, so the call itself has to move it from 7 to 0.
  progress.AdjustStars(0);
  EXPECT_TRUE(Outline(0).activeSelf());
  EXPECT_FALSE(Outline(1).activeSelf());
  EXPECT_FLOAT_EQ(X(0), 0.0f);

  progress.AdjustStars(1);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(X(0), -25.0f);
  EXPECT_FLOAT_EQ(X(1), 25.0f);
  EXPECT_TRUE(Outline(1).activeSelf());
  EXPECT_FALSE(Outline(2).activeSelf());
  EXPECT_FLOAT_EQ(Fill(0), 1.0f);
  EXPECT_FLOAT_EQ(Fill(1), 0.0f);

  // Two earned stars and one empty one already show the whole row. A third earned star has no
  // empty one to add, so nothing may shift, and star 2 sits two offsets of 50 to the right of star
  // 0.
  progress.AdjustStars(2);
  const float before = X(0);
  progress.AdjustStars(3);
  EXPECT_FLOAT_EQ(X(0), before) << "with every star earned the row stays where it was";
  EXPECT_FLOAT_EQ(X(2), before + 100.0f);
  EXPECT_TRUE(Outline(2).activeSelf());
}

// A tank's progress: two levels per star, two stars, the pop-up with its label.
class TankProgressTest : public StarProgressTest {
 protected:
  game::UpgradeProgress* progress = nullptr;
  Slider* slider = nullptr;
  RectTransform* pop = nullptr;
  Label* popText = nullptr;

  void SetUp() override {
    StarProgressTest::SetUp();
    MakeStars(2);
    SceneObject& sliderObject = Make("Slider", &canvas->transform());
    sliderObject.AddComponent<RectTransform>();
    slider = &sliderObject.AddComponent<Slider>();
    SceneObject& popObject = Make("Pop", &canvas->transform());
    pop = &popObject.AddComponent<RectTransform>();
    pop->anchoredPosition = {5.0f, 5.0f};
    SceneObject& text = Make("Text", &popObject.transform());
    text.AddComponent<RectTransform>();
    popText = &text.AddComponent<Label>();
    progress = &canvas->AddComponent<game::UpgradeProgress>();
    progress->progressSlider = slider;
    progress->levelCountToGetAStar = 2;
    progress->offsetBetweenStars = 50.0f;
    progress->biggerTankPop = &popObject;
    progress->biggernTankPopUpTime = 0.25f;
    progress->biggernTankPopDownTime = 0.25f;
    progress->biggerTankPopUpEase = Ease::Linear;  // no overshoot to measure around
    progress->_tankUpgradeVisualTypes = {{stars[0], "BIGGER"}, {stars[1], "BIGGEST"}};
  }
  // The highest the pop-up rises over the next second.
  float HighestPop() {
    // Starting from the present height means a pop-up that stays down yields that height. The loop
    // moves the whole world on, so star fills started earlier get their time here too; tests
    // therefore read them after this call.
    float highest = pop->anchoredPosition.y;
    for (int i = 0; i < 64; ++i) {
      Step();
      highest = std::max(highest, pop->anchoredPosition.y);
    }
    return highest;
  }
};

TEST_F(TankProgressTest, TheFirstRefreshAtLevelFourFillsBothStarsWithoutAPopUp) {
  // Four levels at two per star make two stars, but there is no earlier refresh to compare with,
  // so a level that is merely loaded does not count as newly earned.
  progress->AdjustProgress(4);
  EXPECT_FLOAT_EQ(pop->anchoredPosition.y, 0.0f) << "the pop-up rests at the origin from the first refresh";
  EXPECT_FLOAT_EQ(HighestPop(), 0.0f);
  EXPECT_FLOAT_EQ(Fill(0), 1.0f);
  EXPECT_FLOAT_EQ(Fill(1), 1.0f);
  EXPECT_EQ(progress->starCount, 2);
}

TEST_F(TankProgressTest, LevelThreeIsHalfWayToTheSecondStarAndLevelFourEarnsItWithItsPopUp) {
  // 3 / 2 gives one star with one level left over, and one of two levels puts the slider at 0.5.
  // This first refresh also sets the star count against which level 4 is a gain.
  progress->AdjustProgress(3);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_FLOAT_EQ(HighestPop(), 0.0f);
  EXPECT_FLOAT_EQ(Fill(0), 1.0f);
  EXPECT_FLOAT_EQ(Fill(1), 0.0f);

  progress->AdjustProgress(4);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  EXPECT_EQ(popText->text, "BIGGEST");
  // The height is sampled once per frame, so the peak can fall between two samples; hence the
  // tolerance of 1.
  EXPECT_NEAR(HighestPop(), game::UpgradeProgress::kPopUpHeight, 1.0f);
  EXPECT_NEAR(pop->anchoredPosition.y, 0.0f, 1e-4f) << "and it comes back down";
  EXPECT_FLOAT_EQ(Fill(1), 1.0f);

  progress->AdjustProgress(4);
  EXPECT_FLOAT_EQ(HighestPop(), 0.0f) << "the same level again earns nothing new";
}

}  // namespace
