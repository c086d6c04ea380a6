/*
 * Drives a scripted finger or mouse over three boxes and counts which pointer callbacks each box
 * hears. SetUp builds the camera, the boxes and the dispatcher in a test world; a test then moves
 * a pointer driver, which runs frames as it goes, or feeds raw touches, and reads the PointerLog
 * counters afterwards. The counters add up over the life of a log, so a test that repeats a
 * gesture either resets them or expects the sum.
 */
#include "engine/input/TapDispatcher.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/input/PointerInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/view/Camera.h"
#include "support/PointerDriver.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::SceneObject;

struct PointerLog : engine::Component {
  int down = 0, over = 0, up = 0, tap = 0;
  bool destroyOnDown = false;
  void OnPointerDown() override {
    ++down;
    // Destroys the receiver from inside its own callback, the hardest moment for a dispatcher that
    // still remembers what was pressed.
    if (destroyOnDown) world().Destroy(sceneObject());
  }
  void OnPointerOver() override { ++over; }
  void OnPointerUp() override { ++up; }
  void OnTap() override { ++tap; }
  // The order is down, over, up, tap, and the literals in the tests depend on it: {0, 3, 0, 0} is
  // three frames of hovering without a press.
  std::array<int, 4> counts() const { return {down, over, up, tap}; }
  void ResetCounts() { down = over = up = tap = 0; }
};

// An orthographic camera looking down +Z at two boxes on the centre line, one
// behind the other, and a third box off to the right.
class TapDispatcherTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    world.screen().width = 400;
    world.screen().height = 400;
    auto& cam = Make("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    // Half the view height in world units: 10 units over 400 pixels give the 40 pixels per unit
    // behind the screen points below.
    cam.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    nearBox = &MakeBox("near", {0, 0, 0});
    farBox = &MakeBox("far", {0, 0, 5});
    sideBox = &MakeBox("side", {3, 0, 0});
    world.system<engine::TapDispatcher>();
    Step();
  }
  PointerLog& MakeBox(const char* name, Vector3 at) {
    auto& o = Make(name);
    o.transform().SetPosition(at);
    o.AddComponent<engine::BoxCollider>();
    return o.AddComponent<PointerLog>();
  }
  // Screen points of the boxes: 40 pixels per world unit, centre at (200, 200).
  static constexpr Vector2 kCentre{200, 200};
  // The side box stands at x = 3, so 200 + 3 * 40 = 320.
  static constexpr Vector2 kSide{320, 200};
  static constexpr Vector2 kEmpty{200, 360};

  PointerLog* nearBox = nullptr;
  PointerLog* farBox = nullptr;
  PointerLog* sideBox = nullptr;
  // Built from the base class's world, which is already constructed when this initializer runs;
  // SetUp fills that world later.
  testing_support::PointerDriver finger{world, testing_support::kFrame};
};

TEST_F(TapDispatcherTest, TapReachesOnlyTheNearestCollider) {
  finger.Tap(kCentre);
  EXPECT_EQ(nearBox->down, 1);
  EXPECT_EQ(nearBox->up, 1);
  EXPECT_EQ(nearBox->tap, 1);
  EXPECT_EQ(farBox->counts(), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(sideBox->counts(), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(TapDispatcherTest, MovingOffBeforeReleaseCancelsTheTap) {
  struct Case {
    const char* name;
    Vector2 releaseAt;
  };
  for (const Case& c : {Case{"over nothing", kEmpty}, Case{"over another collider", kSide}}) {
    SCOPED_TRACE(c.name);
    nearBox->ResetCounts();
    sideBox->ResetCounts();
    finger.Press(kCentre);
    finger.DragTo(c.releaseAt, 3);
    finger.Release();
    finger.Step();
    EXPECT_EQ(nearBox->down, 1);
    EXPECT_EQ(nearBox->up, 1);  // the release goes to where the press went down
    EXPECT_EQ(nearBox->tap, 0);
    // `over` is left out of the sum because the second case really does drag the finger onto the
    // side box.
    EXPECT_EQ(sideBox->down + sideBox->up + sideBox->tap, 0);
  }
}

TEST_F(TapDispatcherTest, DraggingOffAndBackBeforeReleaseStillTaps) {
  finger.Press(kCentre);
  finger.DragTo(kEmpty, 2);
  finger.DragTo(kCentre, 2);
  // Release runs the frame that ends the touch, so the tap is already counted without another
  // Step.
  finger.Release();
  EXPECT_EQ(nearBox->tap, 1);
}

TEST_F(TapDispatcherTest, PointerOverFiresEveryFrameTheTouchIsOverTheCollider) {
  finger.Press(kCentre);  // frame 1
  finger.Step(3);         // frames 2-4
  finger.Release();       // frame 5: the touch ends here, still over the box
  finger.Step(2);         // the finger is gone: nothing is under it
  EXPECT_EQ(nearBox->over, 5);
}

TEST_F(TapDispatcherTest, AMouseHoversWithoutPressing) {
  testing_support::PointerDriver mouse{world, testing_support::kFrame, testing_support::PointerKind::Mouse};
  mouse.DragTo(kSide, 1);
  mouse.Step(2);
  // The box was hovered for one frame of the move and two of standing still, which makes the 3
  // expected below.
  mouse.DragTo(kEmpty, 1);
  mouse.Step(2);
  EXPECT_EQ(sideBox->counts(), (std::array<int, 4>{0, 3, 0, 0}));
}

TEST_F(TapDispatcherTest, PressAndReleaseFedBetweenTwoFramesStillTap) {
  auto& input = world.system<engine::PointerInput>();
  input.TouchDown(0, kCentre);
  input.TouchUp(0, kCentre);
  // Down and up were both queued before this first frame, so a dispatcher that looked only at the
  // latest state of the touch would miss the press.
  Step(2);
  EXPECT_EQ(nearBox->down, 1);
  EXPECT_EQ(nearBox->tap, 1);
}

TEST_F(TapDispatcherTest, DisabledCollidersAreSeenThroughAndDisabledComponentsHearNothing) {
  nearBox->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  finger.Tap(kCentre);
  EXPECT_EQ(nearBox->tap, 0);
  EXPECT_EQ(farBox->tap, 1);

  // Switches off the log component, not its collider.
  farBox->SetEnabled(false);
  finger.Tap(kCentre);
  // The 2 is one over for the press frame and one for the release frame.
  EXPECT_EQ(farBox->counts(), (std::array<int, 4>{1, 2, 1, 1}));  // only the first tap
}

TEST_F(TapDispatcherTest, ObjectDestroyedWhilePressedGetsNoRelease) {
  nearBox->destroyOnDown = true;
  finger.Press(kCentre);
  finger.Release();
  // nearBox is not read after the press, since the log goes away with its object; the checks use
  // the far box and a lookup by name.
  finger.Step();
  // The far box was behind it the whole time and was never pressed.
  EXPECT_EQ(farBox->down, 0);
  EXPECT_EQ(farBox->tap, 0);
  EXPECT_EQ(world.Find("near"), nullptr);
}

TEST_F(TapDispatcherTest, AColliderReplacedWhilePressedIsNotTheOneThatWasPressed) {
  SceneObject& box = nearBox->sceneObject();
  finger.Press(kCentre);
  // Only the collider goes. The object and its log stay, so the release still arrives (up is 1),
  // but the tap needs the very collider that was pressed, and comparing addresses alone could
  // mistake the new one for it.
  world.Destroy(*box.GetComponent<engine::BoxCollider>());
  finger.Step();
  // The allocator tends to hand the freed block straight to the next collider of the same size.
  box.AddComponent<engine::BoxCollider>();
  finger.Step();
  finger.Release();
  EXPECT_EQ(nearBox->up, 1);
  EXPECT_EQ(nearBox->tap, 0) << "released over a new collider, not the one it went down on";
}

TEST_F(TapDispatcherTest, TapsAtWorldPointsGoThroughTheMainCamera) {
  // World x = 3 projects to kSide, so the side box is hit and not the near one.
  EXPECT_TRUE(finger.TapAt({3, 0, 0}));
  EXPECT_EQ(sideBox->tap, 1);
  EXPECT_EQ(nearBox->tap, 0);
}

TEST_F(TapDispatcherTest, NothingHappensWithoutACamera) {
  world.Destroy(*world.Find("Main Camera"));
  Step();
  finger.Tap(kCentre);
  EXPECT_EQ(nearBox->counts(), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(finger.TapAt({0, 0, 0}));
}

}  // namespace
