/*
 * Checks how touch and mouse events fed between frames become the state that game code reads.
 * Events are queued, and a Step turns them into a snapshot of touches, buttons and mouse position
 * that holds until the next Step. Moves within one frame are merged, while a press and its release
 * are spread over two frames so that neither is lost. Touches also drive mouse button 0, which is
 * why many tests compare the down, held and up flags of that button together.
 */
#include "engine/input/PointerInput.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using engine::PointerInput;
using engine::TouchPhase;
using engine::Vector2;

class PointerInputTest : public testing_support::TestWorld {
 protected:
  // The base class is constructed first, so world already exists when this reference is bound.
  PointerInput& input = world.system<PointerInput>();

  struct Primary {
    bool down, held, up;
    // Lets EXPECT_EQ compare all three flags at once, so an unexpected extra flag fails the test
    // as well.
    bool operator==(const Primary&) const = default;
  };
  Primary primary() const { return {input.GetMouseButtonDown(0), input.GetMouseButton(0), input.GetMouseButtonUp(0)}; }
};

TEST_F(PointerInputTest, TouchGoesThroughItsPhasesAndDrivesThePrimaryButton) {
  input.TouchDown(3, {100, 200});
  Step();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2::zero());
  EXPECT_EQ(primary(), (Primary{true, true, false}));
  EXPECT_EQ(input.mousePosition(), Vector2(100, 200));

  Step();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(primary(), (Primary{false, true, false}));

  input.TouchMove(3, {110, 190});
  input.TouchMove(3, {130, 170});
  Step();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // Measured from the last frame's position: 130 - 100 = 30 and 170 - 200 = -30.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(30, -30));  // both moves since the last frame
  EXPECT_EQ(input.mousePosition(), Vector2(130, 170));

  Step();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2::zero());

  input.TouchUp(3, {140, 160});
  Step();
  // A lifted touch stays listed for one frame so that its Ended phase can be read; the next Step
  // removes it.
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(140, 160));
  EXPECT_EQ(primary(), (Primary{false, false, true}));
  EXPECT_EQ(input.mousePosition(), Vector2(140, 160));

  Step();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(primary(), (Primary{false, false, false}));
  EXPECT_EQ(input.mousePosition(), Vector2(140, 160));  // stays where the finger lifted
}

// Whatever is fed between two frames must be seen, one change per frame, in order.
TEST_F(PointerInputTest, PressAndReleaseFedTogetherAreSeenInTwoFrames) {
  struct Case {
    const char* name;
    void (*feed)(PointerInput&);
  };
  const Case cases[] = {
      {"touch", [](PointerInput& in) { in.TouchDown(0, {5, 5}); in.TouchUp(0, {6, 6}); }},
      {"mouse", [](PointerInput& in) { in.MouseDown(0, {5, 5}); in.MouseUp(0, {6, 6}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both events are queued before the first Step, and the release has to wait there until the
    // press has been visible for a frame.
    c.feed(input);
    Step();
    EXPECT_EQ(primary(), (Primary{true, true, false}));
    EXPECT_EQ(input.mousePosition(), Vector2(5, 5));
    Step();
    EXPECT_EQ(primary(), (Primary{false, false, true}));
    EXPECT_EQ(input.mousePosition(), Vector2(6, 6));
    Step();
    EXPECT_EQ(primary(), (Primary{false, false, false}));
    EXPECT_EQ(input.touchCount(), 0);
    // An empty queue also means that the next case starts without leftovers from this one.
    EXPECT_EQ(input.pendingEventCount(), 0u);
  }
}

TEST_F(PointerInputTest, DoubleTapFedAtOnceBecomesTwoSeparatePresses) {
  input.TouchDown(0, {1, 1});
  input.TouchUp(0, {1, 1});
  input.TouchDown(0, {2, 2});
  input.TouchUp(0, {2, 2});
  std::vector<Primary> seen;
  // Four steps show the two presses and releases, and the fifth shows that nothing follows them.
  for (int i = 0; i < 5; ++i) {
    Step();
    seen.push_back(primary());
  }
  const std::vector<Primary> expected = {
      {true, true, false}, {false, false, true}, {true, true, false}, {false, false, true}, {false, false, false}};
  EXPECT_EQ(seen, expected);
}

TEST_F(PointerInputTest, InputFedDuringAFrameWaitsForTheNextFrame) {
  Step();
  input.TouchDown(0, {1, 1});
  // Feeding only queues the event; the snapshot of the current frame must not change under code
  // that is reading it.
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.GetMouseButton(0));
  Step();
  EXPECT_EQ(input.touchCount(), 1);
}

TEST_F(PointerInputTest, PrimaryButtonStaysHeldUntilTheLastFingerLifts) {
  input.TouchDown(0, {10, 10});
  Step();
  input.TouchDown(1, {50, 50});
  Step();
  EXPECT_EQ(input.touchCount(), 2);
  EXPECT_EQ(primary(), (Primary{false, true, false}));  // the second finger is no new press
  EXPECT_EQ(input.mousePosition(), Vector2(10, 10));   // the first touch leads

  input.TouchUp(0, {10, 10});
  Step();
  // Finger 1 is still down, so lifting finger 0 reports no release.
  EXPECT_EQ(primary(), (Primary{false, true, false}));
  // The lifted touch is still listed during the previous frame; after this Step it is gone and
  // finger 1 leads the mouse position.
  Step();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.mousePosition(), Vector2(50, 50));

  input.TouchUp(1, {50, 50});
  Step();
  EXPECT_EQ(primary(), (Primary{false, false, true}));
}

TEST_F(PointerInputTest, MouseButtonsAreIndependentAndTheMouseIsPresentOnceMoved) {
  EXPECT_FALSE(input.pointerPresent());
  input.MouseMove({30, 40});
  Step();
  EXPECT_TRUE(input.pointerPresent());
  EXPECT_EQ(input.mousePosition(), Vector2(30, 40));

  input.MouseDown(1, {30, 40});
  Step();
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_FALSE(input.GetMouseButton(0));
  input.MouseUp(1, {30, 40});
  Step();
  EXPECT_TRUE(input.GetMouseButtonUp(1));
  EXPECT_FALSE(input.GetMouseButton(1));
}

TEST_F(PointerInputTest, ReleaseAllCancelsTouchesAndLiftsButtons) {
  input.TouchDown(0, {1, 1});
  input.MouseDown(2, {1, 1});
  Step();
  input.ReleaseAll();
  Step();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
  // Button 0 was held by the touch and not by the mouse, yet it has to report its release as well.
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_TRUE(input.GetMouseButtonUp(2));
  Step();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(PointerInputTest, BadEventsAreReportedAndTheRestStillApplies) {
  input.TouchMove(7, {1, 1});  // never went down
  input.MouseDown(5, {1, 1});  // no such button
  input.TouchUp(8, {1, 1});
  input.TouchDown(0, {9, 9});
  // The three bad events use up no frame of their own: the valid press queued behind them is
  // visible after this one Step.
  Step();
  EXPECT_TRUE(world.log().Contains("finger 7 is not down"));
  EXPECT_TRUE(world.log().Contains("mouse button 5"));
  EXPECT_TRUE(world.log().Contains("finger 8 is not down"));
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(9, 9));
  // Asking for a button that does not exist gives false.
  EXPECT_FALSE(input.GetMouseButton(5));

  input.TouchDown(0, {12, 9});  // already down: taken as a move, not lost
  Step();
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(12, 9));
}

}  // namespace
