#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "OffscreenGame.h"
#include "Picture.h"
#include "app/autopilot/Autopilot.h"
#include "app/window/InterfaceDrawer.h"
#include "app/window/Screenshot.h"
#include "content/ObjectNames.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/Camera.h"
#include "engine/view/Shape.h"
#include "game/entrance/EntryZone.h"
#include "game/store/TankManagement.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using game::Stages;
using testing_support::Picture;

constexpr int kWidth = 540;  // the phone's portrait screen, as a player holds it
constexpr int kHeight = 960;
constexpr float kFrame = app::Screenshot::kFrameSeconds;
// The arrow's dark rim and a pixel's rounding lie around its tip.
constexpr float kSlack = 3.0f;

enum class Pointer { World, Screen };

// A stage that points at something: how the game gets there, which arrow points,
// and what it should point at, as a rect on the screen (game pixels, y up).
struct PointerStage {
  const char* name;
  Stages stage;
  bool autopilot;  // played there by the autopilot, else only waited for (a customer orders)
  double settle;   // seconds played on at the stage first: the view swings round to what it asks
  Pointer pointer;
  std::function<Rect(engine::World&, const engine::Camera&, const game::TutorialManager&)> target;
};

void PrintTo(const PointerStage& s, std::ostream* os) { *os << s.name; }

Rect Around(const std::vector<Vector2>& points) {
  Vector2 lo = points.front(), hi = points.front();
  for (const Vector2& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 OnScreen(const engine::Camera& camera, Vector3 at) {
  const Vector3 s = camera.WorldToScreenPoint(at);
  return {s.x, s.y};
}

// The screen rect round a box in the world: its centre, size and turn.
Rect BoxOnScreen(const engine::Camera& camera, Vector3 centre, Vector3 size, engine::Quaternion turn) {
  std::vector<Vector2> corners;
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f})
        corners.push_back(OnScreen(camera, centre + turn * Vector3{x * size.x, y * size.y, z * size.z}));
  return Around(corners);
}

Rect ShapeOnScreen(const engine::Camera& camera, const engine::Shape& shape) {
  const engine::Transform& t = shape.transform();
  return BoxOnScreen(camera, t.position(), Vector3::Scale(shape.size, t.lossyScale()), t.rotation());
}

// The doorway: the trigger in front of it that takes the player in.
Rect Doorway(engine::World& world, const engine::Camera& camera, const game::TutorialManager&) {
  const auto* zone = world.FindObjectOfType<game::EntryZone>();
  const auto* box = zone->GetComponent<engine::BoxCollider>();
  const engine::Transform& t = zone->transform();
  return BoxOnScreen(camera, t.TransformPoint(box->center), box->size, t.rotation());
}

Rect Crate(engine::World&, const engine::Camera& camera, const game::TutorialManager& tutorial) {
  return ShapeOnScreen(camera, *tutorial.lemonadeTank->crate->GetComponent<engine::Shape>());
}

Rect TreeCrown(engine::World&, const engine::Camera& camera, const game::TutorialManager& tutorial) {
  const engine::Transform* tree = tutorial.firstZone->parent();
  for (const engine::Shape* shape : tree->sceneObject().GetComponentsInChildren<engine::Shape>())
    if (shape->sceneObject().name == "Crown") return ShapeOnScreen(camera, *shape);
  ADD_FAILURE() << "the first tree has no crown";
  return {};
}

Rect DropZoneMarker(engine::World&, const engine::Camera& camera, const game::TutorialManager& tutorial) {
  return ShapeOnScreen(camera, *tutorial.dropZone->GetComponent<engine::Shape>());
}

Rect ExitControl(engine::World&, const engine::Camera&, const game::TutorialManager& tutorial) {
  return tutorial.leaveStoreButton->screenRect();
}

Rect UpgradesControl(engine::World&, const engine::Camera&, const game::TutorialManager& tutorial) {
  return tutorial.playerUpgradeButton->screenRect();
}

bool Contains(const Rect& r, Vector2 p, float slack) {
  return p.x >= r.x - slack && p.x <= r.xMax() + slack && p.y >= r.y - slack && p.y <= r.yMax() + slack;
}

// The game's pictures of the first level's tutorial, played with a player's input
// (the autopilot's) or none.
class TutorialPicture : public testing_support::OffscreenGame {
 protected:
  game::TutorialManager* tutorial() { return runtime->world().FindObjectOfType<game::TutorialManager>(); }

  // Steps the game as the screenshot does until the tutorial reaches `stage`, and
  // `settle` seconds on while it stays there.
  bool PlayTo(Stages stage, bool autopilot, double settle, double seconds) {
    engine::World& world = runtime->world();
    std::optional<app::Autopilot> pilot;
    if (autopilot) {
      pilot.emplace(world);
      runtime->SetFrameHook([&pilot] { pilot->BeforeFrame(); });
    }
    int settling = static_cast<int>(settle / kFrame);
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      world.screen().width = kWidth;
      world.screen().height = kHeight;
      runtime->RunFrameHook();
      world.Frame(kFrame);
      if (tutorial() && tutorial()->tutorialStage() == stage && settling-- <= 0) {
        // One frame more for the picture, the same player at the wheel.
        picture = Take(1, kWidth, kHeight);
        runtime->SetFrameHook(nullptr);
        return true;
      }
    }
    runtime->SetFrameHook(nullptr);
    return false;
  }

  // Pixel of the picture at a game point (y up).
  const std::array<uint8_t, 4>* PixelAt(Vector2 p) const {
    const int x = static_cast<int>(p.x), y = picture.height - 1 - static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return nullptr;
    return &picture.at(x, y);
  }
  // The arrows' orange, lit or shaded: red leads, green about half of it, little blue.
  static bool Orange(const std::array<uint8_t, 4>& px) {
    const float r = px[0], g = px[1], b = px[2];
    return r >= 90.0f && g >= 0.36f * r && g <= 0.62f * r && b <= 0.3f * r;
  }

  // The tip of the arrow that shows, as the drawer places it; `behind`, when asked, a
  // point on the arrow a little way back from the tip.
  static Vector2 Tip(const game::TutorialManager& t, const engine::Camera& camera, Vector2* behind) {
    if (t.worldTutorialArrow->activeInHierarchy()) {
      EXPECT_FALSE(t.uiTutorialArrow->sceneObject().activeSelf()) << "one arrow at a time";
      // The model's tip is its origin; it points along its own +z.
      const engine::Transform& arrow = t.worldTutorialArrow->transform();
      if (behind) *behind = OnScreen(camera, arrow.position() - arrow.forward() * 0.6f);
      return OnScreen(camera, arrow.position());
    }
    EXPECT_TRUE(t.uiTutorialArrow->sceneObject().activeInHierarchy()) << "an arrow shows";
    const auto placed = app::InterfaceDrawer::PlaceArrow(*t.uiTutorialArrow->GetComponent<engine::Image>());
    if (!placed) {
      ADD_FAILURE() << "the screen arrow is laid out";
      return {};
    }
    if (behind) *behind = placed->tip() - placed->direction.normalized() * 12.0f;
    return placed->tip();
  }

  static void ExpectOn(const Rect& target, Vector2 tip, const char* when) {
    EXPECT_TRUE(Contains(target, tip, kSlack))
        << when << ": tip at " << tip.x << ", " << tip.y << "; target " << target.x << ".." << target.xMax() << " x "
        << target.y << ".." << target.yMax();
  }

  // The height in game pixels of the caption's line on the control a screen arrow points at.
  static float CaptionPixels(const game::TutorialManager& t, const PointerStage& c) {
    const engine::RectTransform* control =
        c.stage == Stages::JuiceFinished ? t.leaveStoreButton : t.playerUpgradeButton;
    const auto* caption = control->sceneObject().GetComponentInChildren<engine::Label>();
    if (!caption) return 0.0f;
    const engine::RectTransform* rect = caption->rectTransform();
    return caption->fontSize * rect->screenRect().height / rect->rect().height;
  }

  Picture picture;
};

// At each stage that points at something, the tip of the arrow the game draws lies
// on what the stage asks the player to go to or tap, and the arrow shows there, not
// hidden under a panel.
class TutorialPointersTest : public TutorialPicture, public testing::WithParamInterface<PointerStage> {};

TEST_P(TutorialPointersTest, TheArrowsTipLiesOnItsTargetAndShows) {
  const PointerStage& c = GetParam();
  ASSERT_TRUE(PlayTo(c.stage, c.autopilot, c.settle, 300.0)) << "the tutorial reached the stage";
  ASSERT_TRUE(picture.loaded());
  game::TutorialManager& t = *tutorial();
  ASSERT_EQ(t.tutorialStage(), c.stage) << "still at the stage when the picture was taken";
  engine::World& world = runtime->world();
  const engine::Camera* camera = engine::Camera::main(world);
  ASSERT_NE(camera, nullptr);
  const Rect target = c.target(world, *camera, t);

  Vector2 behind;  // a point on the arrow a little way back from its tip
  const Vector2 tip = Tip(t, *camera, &behind);
  ExpectOn(target, tip, "in the picture");
  const auto* px = PixelAt(behind);
  ASSERT_NE(px, nullptr) << "the arrow is on the screen";
  EXPECT_TRUE(Orange(*px)) << "the arrow shows by its tip, not hidden: " << int((*px)[0]) << " " << int((*px)[1]) << " "
                           << int((*px)[2]);

  // Through a whole bob (the player's hands off the controls), or while the stage lasts, the tip stays on the
  // target; over a control it stays above the caption, which it must not cover.
  const float period = 2.0f * (c.pointer == Pointer::World ? t.worldArrowTweenDuration : t.uiArrowTweenDuration);
  for (int i = 0; i < static_cast<int>(period / kFrame) + 1; ++i) {
    world.Frame(kFrame);
    // Going out, the character steps onto the path by itself: the stage may end first.
    if (t.tutorialStage() != c.stage) break;
    const Vector2 at = Tip(t, *camera, nullptr);
    ExpectOn(c.target(world, *camera, t), at, "bobbing");
    if (c.pointer == Pointer::Screen) {
      const Rect control = c.target(world, *camera, t);
      const float captionTop = control.center().y + 0.5f * CaptionPixels(t, c);
      EXPECT_GE(at.y, captionTop) << "clear of the caption, frame " << i;
    }
  }
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// While the first tree is shaken, the swipe hint is a hand (a finger up, not a tile)
// sweeping clear of the HUD and of the baskets' labels.
TEST_F(TutorialPicture, TheSwipeHintIsAHandClearOfTheHudAndTheBasketLabels) {
  ASSERT_TRUE(PlayTo(Stages::ShakeTree, true, 0.3, 300.0));
  ASSERT_TRUE(picture.loaded());
  engine::World& world = runtime->world();
  const auto* hint = world.Find("SwipeHint")->GetComponent<engine::RectTransform>();
  const auto* hand = world.Find("Hand")->GetComponent<engine::Image>();
  ASSERT_TRUE(hint && hand && hand->isActiveAndEnabled()) << "the hint shows while the tree is shaken";
  const Rect sweep = hint->screenRect();
  for (const char* name : {"TopBar", "CoinPanel", content::names::kPlayerUpgradeButton}) {
    const engine::SceneObject* element = world.Find(name);
    ASSERT_NE(element, nullptr) << name;
    EXPECT_FALSE(Overlap(sweep, element->GetComponent<engine::RectTransform>()->screenRect())) << name;
  }
  const engine::Camera* camera = engine::Camera::main(world);
  ASSERT_NE(camera, nullptr);
  int labels = 0;
  for (const engine::Shape* shape : world.FindObjectsOfType<engine::Shape>()) {
    if (shape->sceneObject().name != "StorageLabel" || !shape->isVisible()) continue;
    ++labels;
    // A label's line of text, a generous box round where it stands.
    const Vector2 at = OnScreen(*camera, shape->transform().position());
    EXPECT_FALSE(Overlap(sweep, {at.x - 50.0f, at.y - 25.0f, 100.0f, 50.0f})) << "at " << at.x << ", " << at.y;
  }
  EXPECT_GT(labels, 0);

  // The index finger stands up in the middle of the hand's box; beside it, at the
  // same height, the box is empty (where a plain tile would be filled).
  const Rect box = hand->rectTransform()->screenRect();
  const engine::Color skin = hand->renderColor();
  const auto near = [&skin](const std::array<uint8_t, 4>& px) {
    const float want[] = {skin.r * 255.0f, skin.g * 255.0f, skin.b * 255.0f};
    for (size_t k = 0; k < 3; ++k)
      if (std::abs(float(px[k]) - want[k]) > 30.0f) return false;
    return true;
  };
  const auto* finger = PixelAt({box.center().x, box.y + 0.88f * box.height});
  const auto* beside = PixelAt({box.x + 0.1f * box.width, box.y + 0.88f * box.height});
  ASSERT_TRUE(finger && beside);
  EXPECT_TRUE(near(*finger)) << "the finger";
  EXPECT_FALSE(near(*beside)) << "beside the finger: " << int((*beside)[0]) << " " << int((*beside)[1]) << " "
                              << int((*beside)[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, TutorialPointersTest,
    testing::Values(PointerStage{"TheJumpingCrate", Stages::TankCrateJumping, false, 0.5, Pointer::World, Crate},
                    PointerStage{"TheExitControl", Stages::JuiceFinished, true, 0.0, Pointer::Screen, ExitControl},
                    PointerStage{"TheWayOut", Stages::ShowExit, true, 0.0, Pointer::World, Doorway},
                    PointerStage{"TheFirstTree", Stages::ShowTree, true, 0.5, Pointer::World, TreeCrown},
                    PointerStage{"TheDropZone", Stages::ShowDropZone, true, 1.0, Pointer::World, DropZoneMarker},
                    PointerStage{"TheWayIn", Stages::ShowEntry, true, 0.5, Pointer::World, Doorway},
                    PointerStage{"ThePlayerUpgrades", Stages::ShowPlayerUpgrades, true, 0.0, Pointer::Screen,
                                 UpgradesControl}),
    [](const testing::TestParamInfo<PointerStage>& info) { return std::string(info.param.name); });

}  // namespace
