/*
 * Runs each UI tween shortcut against real elements on a small canvas and samples the result at
 * the halfway frame and the last one. One table holds a start call, a read-back and two expected
 * numbers for each shortcut, so a single loop covers them. The remaining tests check that a planar
 * scale keeps its depth, and that a tween stops when its object or just its component is
 * destroyed. Time moves only through Step, which makes the frame counts exact.
 */
#include "engine/ui/UiTweens.h"

#include <functional>

#include "engine/tween/Ease.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

class UiTweensTest : public testing_support::UiWorld {
 protected:
  void SetUp() override {
    Canvas& canvas = MakeCanvas("Canvas");
    image = &MakeImage("Image", canvas.transform(), 0, 0, 100, 100);
    // The fill case runs from 0 to 1, so the image has to start empty for 0.5 to be its halfway
    // value.
    image->SetFillAmount(0.0f);
    label = &MakeElement("Label", canvas.transform(), 0, 0, 100, 100).AddComponent<Label>();
    // The group sits on the canvas, above the image, so a group fade is read through the image's
    // effective alpha.
    group = &canvas.sceneObject().AddComponent<CanvasGroup>();
    rect = image->rectTransform();
    rect->anchoredPosition = {0, 0};
  }

 public:  // read by the case table
  // Test bodies are classes derived from this fixture, and C++ does not let them reach protected
  // members through a UiTweensTest reference, which is what the lambdas take.
  Image* image = nullptr;
  Label* label = nullptr;
  CanvasGroup* group = nullptr;
  RectTransform* rect = nullptr;
};

struct TweenCase {
  const char* name;
  std::function<Tween(UiTweensTest&)> start;
  std::function<float(UiTweensTest&)> read;
  float half;
  float end;
};

// 0.25 s is 16 frames of 1/64 s; a linear ease is halfway after 8.
TEST_F(UiTweensTest, ShortcutsDriveTheirElementFromWhereItIsToTheEnd) {
  using T = UiTweensTest;
  // Several rows add two channels so that one number checks both. For the colour row, red plus
  // alpha goes from 2 to 0.5, which is 1.25 halfway; for x only, the untouched y of 7 gives 50 + 7
  // and then 100 + 7.
  const TweenCase cases[] = {
      {"image fade", [](T& t) { return UiTweens::Fade(*t.image, 0.0f, 0.25f); },
       [](T& t) { return t.image->color.a; }, 0.5f, 0.0f},
      {"label fade", [](T& t) { return UiTweens::Fade(*t.label, 0.0f, 0.25f); },
       [](T& t) { return t.label->alpha(); }, 0.5f, 0.0f},
      {"group fade", [](T& t) { return UiTweens::Fade(*t.group, 0.0f, 0.25f); },
       [](T& t) { return t.image->effectiveAlpha(); }, 0.5f, 0.0f},
      {"image colour", [](T& t) { return UiTweens::ColorTo(*t.image, Color(0, 0, 0, 0.5f), 0.25f); },
       [](T& t) { return t.image->color.r + t.image->color.a; }, 1.25f, 0.5f},
      {"fill amount", [](T& t) { return UiTweens::FillAmount(*t.image, 1.0f, 0.25f); },
       [](T& t) { return t.image->fillAmount(); }, 0.5f, 1.0f},
      {"anchored position", [](T& t) { return UiTweens::AnchorPos(*t.rect, {100, 40}, 0.25f); },
       [](T& t) { return t.rect->anchoredPosition.x + t.rect->anchoredPosition.y; }, 70.0f, 140.0f},
      {"anchored x only", [](T& t) { t.rect->anchoredPosition.y = 7; return UiTweens::AnchorPosX(*t.rect, 100, 0.25f); },
       [](T& t) { return t.rect->anchoredPosition.x + t.rect->anchoredPosition.y; }, 57.0f, 107.0f},
      {"anchored y only", [](T& t) { t.rect->anchoredPosition.x = 3; return UiTweens::AnchorPosY(*t.rect, 100, 0.25f); },
       [](T& t) { return t.rect->anchoredPosition.x + t.rect->anchoredPosition.y; }, 53.0f, 103.0f},
      {"rect scale", [](T& t) { return UiTweens::Scale(*t.rect, 2.0f, 0.25f); },
       [](T& t) { return t.rect->canvasRect().width; }, 150.0f, 200.0f},
  };
  for (const TweenCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // fresh elements for each case
    Tween tween = c.start(*this).SetEase(Ease::Linear);
    Step(8);
    EXPECT_NEAR(c.read(*this), c.half, 1e-3f);
    Step(8);
    EXPECT_NEAR(c.read(*this), c.end, 1e-3f);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(UiTweensTest, ScaleLeavesDepthAlone) {
  rect->transform().SetLocalScale({1, 1, 3});
  UiTweens::Scale(*rect, {2, 0.5f}, 0.25f);
  Step(16);
  EXPECT_EQ(rect->transform().localScale(), Vector3(2, 0.5f, 3));
}

TEST_F(UiTweensTest, TweenDiesWithItsElement) {
  // A one second tween lasts 64 frames, so the image is destroyed while most of the run is still
  // ahead.
  Tween tween = UiTweens::FillAmount(*image, 1.0f, 1.0f);
  Step(4);
  world.Destroy(image->sceneObject());
  Step(2);
  EXPECT_FALSE(tween.IsActive());
  Step(70);  // nothing writes into the destroyed image
}

TEST_F(UiTweensTest, TweenDiesWhenOnlyItsElementComponentIsRemoved) {
  Tween tween = UiTweens::FillAmount(*image, 1.0f, 1.0f);
  Step(4);
  // The scene object stays here, so the tween has to follow the life of the component itself.
  world.Destroy(*image);
  Step(2);
  EXPECT_FALSE(tween.IsActive());
  Step(70);  // nothing writes into the removed image (the sanitizer build checks this)
}

}  // namespace
