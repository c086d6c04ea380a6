/*
 * Checks how anchors, pivot, size and scale turn into rectangles in the canvas, on the screen and
 * in the world. A RectTransform is laid out against its parent's rectangle, or against the screen
 * when it has no canvas, and the canvas's scale factor or the main camera then maps the result to
 * pixels. The tests change fields and read rectangles back with no Step in between, so results
 * have to reflect the current values. Screen canvases come first, and world canvases seen through
 * a camera use their own fixture at the end.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/view/Camera.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

// One child layout and the rectangle it must give. The size is the anchor span times the parent's
// size plus sizeDelta. The pivot sits at the point between the anchors given by the pivot
// fractions, moved by anchoredPosition. For the top-right case the parent's corner is (500, 500),
// the offset gives (490, 490), and subtracting the full 50 x 20 size gives (440, 470).
struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
  Rect expected;  // in the canvas, inside a 400 x 200 parent whose bottom-left is at (100, 300)
};

class RectLayout : public testing_support::UiWorld {};

TEST_F(RectLayout, PlacesChildrenByAnchorsPivotAndParentRect) {
  const LayoutCase cases[] = {
      {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {0.5f, 0.5f}, {275, 390, 50, 20}},
      {"pivot bottom-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {0, 0}, {300, 400, 50, 20}},
      {"pivot top-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {1, 1}, {250, 380, 50, 20}},
      {"offset from top-right corner", {1, 1}, {1, 1}, {-10, -10}, {50, 20}, {1, 1}, {440, 470, 50, 20}},
      {"stretched with margins", {0, 0}, {1, 1}, {0, 0}, {-20, -40}, {0.5f, 0.5f}, {110, 320, 380, 160}},
      {"stretched horizontally, bottom strip", {0, 0}, {1, 0}, {0, 5}, {0, 30}, {0.5f, 0}, {100, 305, 400, 30}},
      {"stretch shifted by pivot offset", {0, 0}, {1, 1}, {15, 0}, {0, 0}, {0, 0}, {115, 300, 400, 200}},
  };
  Canvas& canvas = MakeCanvas("Canvas");
  SceneObject& parent = MakeElement("Panel", canvas.transform(), 100, 300, 400, 200);
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& child = Make(c.name, &parent.transform());
    auto& rt = child.AddComponent<RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    rt.pivot = c.pivot;
    EXPECT_EQ(rt.canvasRect(), c.expected);
    EXPECT_EQ(rt.screenRect(), c.expected);  // reference resolution = screen: one unit a pixel
  }
}

TEST_F(RectLayout, ScaleShrinksAboutThePivotAndCarriesToChildren) {
  Canvas& canvas = MakeCanvas("Canvas");
  SceneObject& panel = MakeElement("Panel", canvas.transform(), 0, 0, 200, 100);
  auto& prt = *panel.GetComponent<RectTransform>();
  prt.PinTo({0.5f, 0.5f});  // centred on the canvas: 440..640 x 910..1010
  prt.anchoredPosition = {0, 0};
  prt.SetScale({0.5f, 0.5f});
  // Scaling by half about the centre (540, 960) turns 200 x 100 into 100 x 50, so the lower left
  // corner moves inwards to (490, 935).
  EXPECT_EQ(prt.canvasRect(), Rect(490, 935, 100, 50));

  SceneObject& child = MakeElement("Child", panel.transform(), 0, 0, 40, 20);  // at the panel's bottom-left
  // The child inherits the panel's scale, so its 40 x 20 becomes 20 x 10 in the canvas.
  EXPECT_EQ(child.GetComponent<RectTransform>()->canvasRect(), Rect(490, 935, 20, 10));
  // The layout is still in the panel's own units.
  EXPECT_EQ(child.GetComponent<RectTransform>()->rect(), Rect(0, 0, 40, 20));
}

TEST_F(RectLayout, ChildFollowsWhenItsParentMovesOrResizes) {
  Canvas& canvas = MakeCanvas("Canvas");
  SceneObject& panel = MakeElement("Panel", canvas.transform(), 100, 100, 200, 200);
  SceneObject& fill = Make("Fill", &panel.transform());
  auto& frt = fill.AddComponent<RectTransform>();
  frt.Stretch();
  auto& prt = *panel.GetComponent<RectTransform>();
  prt.anchoredPosition = {300, 50};
  // The child was stretched before these changes and is not touched again, so its rectangle has to
  // come from the parent's new one.
  prt.sizeDelta = {80, 60};
  EXPECT_EQ(frt.canvasRect(), Rect(300, 50, 80, 60));
}

// A screen size, a match setting and the scale factor they must give for the 1080 x 1920 reference
// layout. Match 0 uses the width ratio and 1 the height ratio. For 1080 x 1080 these are 1 and
// 0.5625, and match 0.5 gives their geometric mean, 0.75, not the plain average of about 0.78.
struct ScaleCase {
  int32_t width, height;
  float match;
  float expectedFactor;
};

TEST_F(RectLayout, ScreenCanvasScalesReferenceLayoutToTheScreen) {
  const ScaleCase cases[] = {
      {1080, 1920, 0.0f, 1.0f},  {540, 960, 0.0f, 0.5f},   {2160, 3840, 1.0f, 2.0f},
      {1080, 1080, 0.0f, 1.0f},  {1080, 1080, 1.0f, 0.5625f}, {1080, 1080, 0.5f, 0.75f},
  };
  Canvas& canvas = MakeCanvas("Canvas");
  // A full-width bar 200 units tall at the top of the reference layout.
  SceneObject& bar = Make("Bar", &canvas.transform());
  auto& rt = bar.AddComponent<RectTransform>();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  // With the pivot on the top edge the bar hangs down from the top of the canvas, so its upper
  // edge must meet the screen's at every scale.
  rt.pivot = {0.5f, 1};
  rt.sizeDelta = {0, 200};
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
    world.screen().width = c.width;
    world.screen().height = c.height;
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.expectedFactor, 1e-5f);
    const Rect r = rt.screenRect();
    // The bar spans the full screen even when the height decides the scale. At factor 0.5625 the
    // canvas is 1080 / 0.5625 = 1920 units wide, which comes back to 1080 pixels.
    EXPECT_NEAR(r.width, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(r.height, 200.0f * c.expectedFactor, 1e-2f);
    EXPECT_NEAR(r.yMax(), static_cast<float>(c.height), 1e-2f);
  }
}

TEST_F(RectLayout, ConstantPixelSizeUsesTheGivenFactor) {
  Canvas& canvas = MakeCanvas("Canvas");
  canvas.scaleMode = ScaleMode::ConstantPixelSize;
  canvas.constantScaleFactor = 2.0f;
  Image& image = MakeImage("Icon", canvas.transform(), 10, 20, 30, 40);
  // The factor of 2 multiplies position and size alike, and converting a screen point to canvas
  // units divides by it.
  EXPECT_EQ(image.rectTransform()->screenRect(), Rect(20, 40, 60, 80));
  EXPECT_EQ(canvas.ScreenToCanvasPoint({100, 100}), Vector2(50, 50));
}

TEST_F(RectLayout, ZeroScreenSizeFallsBackToScaleOneWithAWarning) {
  Canvas& canvas = MakeCanvas("Hud");
  // A zero width gives no usable ratio to the reference width, so the factor falls back to 1 and
  // the log names the canvas.
  world.screen().width = 0;
  EXPECT_EQ(canvas.scaleFactor(), 1.0f);
  EXPECT_TRUE(world.log().Contains("Hud"));
}

TEST_F(RectLayout, ElementOutsideAnyCanvasLaysOutAgainstTheScreen) {
  SceneObject& o = Make("Loose");
  auto& rt = o.AddComponent<RectTransform>();
  rt.Stretch();
  // With no canvas above it, the element stretches over the whole screen, as if the screen were
  // its parent.
  EXPECT_EQ(rt.screenRect(), Rect(0, 0, 1080, 1920));
  EXPECT_EQ(rt.canvas(), nullptr);
}

// A world canvas over an object, seen by an orthographic camera 10 units back: with
// a 1080 x 1920 screen and lens size 10, one world unit is 96 pixels and the world
// origin is the screen's centre.
class WorldCanvas : public testing_support::UiWorld {
 protected:
  void SetUp() override {
    SceneObject& cam = Make("Main Camera");
    cam.tag = "MainCamera";
    camera = &cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 0, -10});

    SceneObject& tree = Make("Tree");
    tree.transform().SetPosition({1, 2, 0});
    SceneObject& o = Make("TimerCanvas", &tree.transform());
    // At this scale the 200 x 100 canvas measures 2 x 1 world units. Its pivot is at the middle of
    // the bottom edge and sits on the tree at (1, 2), so it covers x 0 to 2 and y 2 to 3.
    o.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    canvas = &o.AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    auto& rt = o.AddComponent<RectTransform>();
    rt.sizeDelta = {200, 100};
    rt.pivot = {0.5f, 0.0f};
    o.AddComponent<GraphicRaycaster>();
    SceneObject& fill = Make("Fill", &o.transform());
    fill.AddComponent<RectTransform>().Stretch();
    image = &fill.AddComponent<Image>();
  }
  bool Hit(Vector2 p) {
    std::vector<UiRaycastResult> hits;
    ui().RaycastAll(p, hits);
    // The image has to be the frontmost hit, not merely somewhere in the list.
    return !hits.empty() && hits.front().graphic == image;
  }
  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
  Image* image = nullptr;
};

TEST_F(WorldCanvas, RectIsPlacedInTheWorldAndProjectedThroughTheMainCamera) {
  const RectTransform& rt = *image->rectTransform();
  // Canvas units are measured from the canvas's pivot, so x runs from -100 to 100 and y from 0 to
  // 100.
  EXPECT_EQ(rt.canvasRect(), Rect(-100, 0, 200, 100));
  const auto corners = rt.worldCorners();
  // Corner 0 is the lower left, at x = 1 - 1 = 0, and corner 2 is the upper right, at y = 2 + 1 =
  // 3.
  EXPECT_NEAR(corners[0].x, 0.0f, 1e-5f);
  EXPECT_NEAR(corners[2].y, 3.0f, 1e-5f);
  const Rect screen = rt.screenRect();
  // From the screen centre (540, 960), the left edge is 540 + 0 x 96 = 540 and the bottom edge 960
  // + 2 x 96 = 1152. The size of 2 x 1 units becomes 192 x 96 pixels.
  EXPECT_NEAR(screen.x, 540.0f, 1e-2f);
  EXPECT_NEAR(screen.y, 1152.0f, 1e-2f);
  EXPECT_NEAR(screen.width, 192.0f, 1e-2f);
  EXPECT_NEAR(screen.height, 96.0f, 1e-2f);
  EXPECT_TRUE(Hit({600, 1200}));
  EXPECT_FALSE(Hit({800, 1200}));

  // Following its object: the tree moves, the bar moves with it.
  canvas->transform().parent()->SetPosition({-1, 2, 0});
  // With the tree at x = -1 the canvas covers world x from -2 to 0, which is 348 to 540 on the
  // screen. So 400 is now inside and 600 outside.
  EXPECT_TRUE(Hit({400, 1200}));
  EXPECT_FALSE(Hit({600, 1200}));
}

TEST_F(WorldCanvas, TurnedRoundCanvasIsStillHit) {
  // A half turn about the central pivot covers the same screen area but swaps left and right, so
  // the hit test must not depend on which side faces the camera.
  canvas->transform().SetLocalEulerAngles({0, 180, 0});
  EXPECT_TRUE(Hit({600, 1200}));
}

TEST_F(WorldCanvas, NothingIsOnScreenBehindTheCameraOrWithoutOne) {
  camera->transform().SetPosition({0, 0, 10});  // looking along +z, away from the canvas
  // An orthographic view does not shift x and y with depth, so the canvas still lines up with the
  // point. It has to be ruled out because it lies behind the camera.
  EXPECT_EQ(image->rectTransform()->screenRect(), Rect());
  EXPECT_FALSE(Hit({600, 1200}));
  camera->SetEnabled(false);
  EXPECT_FALSE(Hit({600, 1200}));
  EXPECT_EQ(image->rectTransform()->screenRect(), Rect());
}

}  // namespace
