/*
 * Checks how touches, mouse and keyboard become joystick axes. Pointer events are queued on
 * PointerInput and take effect in the next Step, while direct calls on the joystick, such as Hide
 * or SetKeyboardAxes, show in the axes at once. A press places the base under the finger, and the
 * drag from there, divided by the handle range and limited to a circle, gives the axes. The tests
 * also fix who steers: the first finger keeps control until it lifts, and non-zero keyboard axes
 * override it.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

constexpr Vector2 kPress{500.0f, 400.0f};

class FloatingJoystickTest : public TestWorld {
 protected:
  FloatingJoystick& joystick = world.system<FloatingJoystick>();
  PointerInput& pointer = world.system<PointerInput>();

  void SetUp() override {
    // With a range of 100, an offset in pixels divided by 100 is the expected axis value, and the
    // dead zone of 0.1 ends at 10 pixels.
    joystick.SetHandleRange(100.0f);
    joystick.SetDeadZone(0.1f);
  }
  // Finger 1 goes down at kPress (one frame), then drags to kPress + offset (one frame).
  void Drag(Vector2 offset, int32_t finger = 1) {
    pointer.TouchDown(finger, kPress);
    Step();
    pointer.TouchMove(finger, kPress + offset);
    Step();
  }
  void ExpectAxes(Vector2 expected) {
    // Checks the separate axes and the combined direction, since callers may read either and the
    // two must agree.
    EXPECT_NEAR(joystick.Horizontal(), expected.x, 1e-5f);
    EXPECT_NEAR(joystick.Vertical(), expected.y, 1e-5f);
    EXPECT_NEAR(joystick.Direction().x, expected.x, 1e-5f);
    EXPECT_NEAR(joystick.Direction().y, expected.y, 1e-5f);
  }
};

TEST_F(FloatingJoystickTest, AxesFollowADragFromWhereTheFingerWentDown) {
  struct Case {
    const char* what;
    Vector2 offset;
    Vector2 axes;
    Vector2 handleOffset;
  };
  // For {300, 400} the length is 500, so the offset is scaled by 100/500 to {60, 80}. {6, -6} is
  // about 8.5 long, inside the 10-pixel dead zone: the axes read zero but the handle still
  // follows. {0, 11} gives 0.11, so values past the dead zone are not rescaled to start from zero.
  const std::vector<Case> cases = {
      {"half right", {50, 0}, {0.5f, 0}, {50, 0}},
      {"a little down", {0, -30}, {0, -0.3f}, {0, -30}},
      {"diagonal inside", {30, 40}, {0.3f, 0.4f}, {30, 40}},
      {"on the rim", {0, 100}, {0, 1}, {0, 100}},
      {"far outside, clamped to the circle", {300, 400}, {0.6f, 0.8f}, {60, 80}},
      {"far left", {-250, 0}, {-1, 0}, {-100, 0}},
      {"inside the dead zone", {6, -6}, {0, 0}, {6, -6}},
      {"just past the dead zone", {0, 11}, {0, 0.11f}, {0, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drag(c.offset);
    ExpectAxes(c.axes);
    EXPECT_TRUE(joystick.isPressed());
    EXPECT_EQ(joystick.basePosition(), kPress);
    EXPECT_NEAR(joystick.handlePosition().x, kPress.x + c.handleOffset.x, 1e-3f);
    EXPECT_NEAR(joystick.handlePosition().y, kPress.y + c.handleOffset.y, 1e-3f);
    // Lifted so that the next row starts with a fresh press.
    pointer.TouchUp(1, kPress + c.offset);
    Step();
  }
}

TEST_F(FloatingJoystickTest, BaseAppearsUnderTheFingerAndHidesWhenItLifts) {
  joystick.SetBasePosition({540, 384});
  joystick.SetBaseVisible(true);
  EXPECT_TRUE(joystick.baseVisible());

  pointer.TouchDown(3, {200, 300});
  Step();
  // The press moves the base away from the resting place set above.
  EXPECT_EQ(joystick.basePosition(), Vector2(200, 300));
  EXPECT_EQ(joystick.handlePosition(), Vector2(200, 300));
  EXPECT_TRUE(joystick.baseVisible());
  ExpectAxes({0, 0});

  pointer.TouchMove(3, {260, 300});
  Step();
  // 60 pixels from the new base at x = 200, not from the resting place at 540.
  ExpectAxes({0.6f, 0});
  pointer.TouchUp(3, {260, 300});
  Step();
  ExpectAxes({0, 0});
  EXPECT_FALSE(joystick.isPressed());
  EXPECT_FALSE(joystick.baseVisible());
  EXPECT_EQ(joystick.handlePosition(), joystick.basePosition());
}

TEST_F(FloatingJoystickTest, ResetAsReleasedZeroesTheAxesAndIgnoresTheFingerUntilANewPress) {
  Drag({80, 0});
  ExpectAxes({0.8f, 0});

  joystick.ResetAsReleased();
  // Takes effect without a Step, although the finger is still down.
  ExpectAxes({0, 0});
  EXPECT_EQ(joystick.handlePosition(), joystick.basePosition());
  EXPECT_FALSE(joystick.isPressed());

  // The same finger keeps dragging: it no longer steers.
  pointer.TouchMove(1, kPress + Vector2(0, 90));
  Step();
  ExpectAxes({0, 0});

  // The finger has to lift before it can steer again; the new drag then works as usual.
  pointer.TouchUp(1, kPress);
  Step();
  Drag({0, -50});
  ExpectAxes({0, -0.5f});
}

TEST_F(FloatingJoystickTest, CancelledTouchReleasesTheJoystick) {
  Drag({0, 80});
  // No TouchUp is sent for the finger, so the joystick must let go when the touch is cancelled.
  pointer.ReleaseAll();  // as when the window loses focus
  Step();
  ExpectAxes({0, 0});
  EXPECT_FALSE(joystick.isPressed());
}

TEST_F(FloatingJoystickTest, HiddenJoystickReadsZeroAndTakesNoPresses) {
  Drag({70, 0});
  joystick.Hide();
  EXPECT_FALSE(joystick.isShown());
  ExpectAxes({0, 0});
  EXPECT_FALSE(joystick.baseVisible());

  pointer.TouchUp(1, kPress);
  Step();
  Drag({0, 70}, 2);
  ExpectAxes({0, 0});
  EXPECT_FALSE(joystick.isPressed());
  joystick.SetKeyboardAxes({1, 0});
  // Hiding silences the keyboard as well as the fingers.
  ExpectAxes({0, 0});
  // Cleared before the joystick is shown, because leftover keyboard axes would override the finger
  // in the checks that follow.
  joystick.SetKeyboardAxes({0, 0});

  // Shown again while finger 2 is still down: it has to lift and press anew.
  joystick.Show();
  pointer.TouchMove(2, kPress + Vector2(0, 90));
  Step();
  ExpectAxes({0, 0});
  pointer.TouchUp(2, kPress);
  Step();
  Drag({0, 70}, 2);
  ExpectAxes({0, 0.7f});
}

TEST_F(FloatingJoystickTest, KeyboardAxesWinWhileNonZero) {
  Drag({-40, 0});
  joystick.SetKeyboardAxes({0, 1});
  ExpectAxes({0, 1});
  joystick.SetKeyboardAxes({1, 1});  // a diagonal stays on the unit circle
  // {1, 1} has length √2, so it is scaled to about 0.707 on each axis; otherwise diagonal movement
  // would be faster.
  ExpectAxes({std::sqrt(0.5f), std::sqrt(0.5f)});
  joystick.SetKeyboardAxes({0, 0});
  // The drag was kept underneath and counts again once the keyboard axes are zero.
  ExpectAxes({-0.4f, 0});

  pointer.TouchUp(1, kPress);
  Step();
  joystick.SetKeyboardAxes({-1, 0});
  Step();
  // Keyboard axes hold their value across frames until they are set again, and they need no press.
  ExpectAxes({-1, 0});
}

TEST_F(FloatingJoystickTest, PressesTheGameIgnoresDoNotGrabTheJoystick) {
  // The top half of the screen is interface.
  joystick.SetIgnorePressAt([](Vector2 p) { return p.y > 960.0f; });
  pointer.TouchDown(1, {500, 1500});
  Step();
  pointer.TouchMove(1, {580, 1500});
  Step();
  EXPECT_FALSE(joystick.isPressed());
  ExpectAxes({0, 0});
  pointer.TouchUp(1, {580, 1500});
  Step();

  Drag({80, 0});
  ExpectAxes({0.8f, 0});
}

TEST_F(FloatingJoystickTest, FirstFingerKeepsTheJoystickWhileAnotherTouches) {
  Drag({50, 0}, 1);
  pointer.TouchDown(2, {100, 100});
  pointer.TouchMove(1, kPress + Vector2(0, 60));
  Step();
  // Had the second finger taken over, the base would now be at (100, 100).
  EXPECT_EQ(joystick.basePosition(), kPress);
  ExpectAxes({0, 0.6f});
  pointer.TouchUp(2, {100, 100});
  Step();
  // Lifting the finger that does not steer must not release the joystick.
  ExpectAxes({0, 0.6f});
}

TEST_F(FloatingJoystickTest, MouseDragSteersLikeAFinger) {
  pointer.MouseDown(0, kPress);
  Step();
  EXPECT_TRUE(joystick.isPressed());
  // 200 pixels are twice the handle range, so the axis stops at -1.
  pointer.MouseMove(kPress + Vector2(0, -200));
  Step();
  ExpectAxes({0, -1});
  pointer.MouseUp(0, kPress + Vector2(0, -200));
  Step();
  ExpectAxes({0, 0});
  EXPECT_FALSE(joystick.isPressed());
}

// Movement reads the joystick in physics steps; those run before Update.
class FixedStepReader : public Component {
 public:
  explicit FixedStepReader(const IJoystick& j) : _joystick(j) {}
  // Records one value per physics step, which lets the test count the steps as well as read the
  // axis.
  void FixedUpdate() override { seen.push_back(_joystick.Horizontal()); }
  std::vector<float> seen;

 private:
  const IJoystick& _joystick;
};

TEST_F(FloatingJoystickTest, PhysicsStepsSeeTheDragOfTheirOwnFrame) {
  // One physics step per frame, so the reader collects exactly one value for the drag.
  world.time().SetFixedDeltaTime(testing_support::kFrame);
  auto& reader = Make("reader").AddComponent<FixedStepReader>(joystick);
  pointer.TouchDown(1, kPress);
  Step();
  // Drops the zero from the frame of the press.
  reader.seen.clear();
  pointer.TouchMove(1, kPress + Vector2(50, 0));
  Step();
  ASSERT_EQ(reader.seen.size(), 1u);
  // If the joystick took in pointer events after the physics steps, this would still be the zero
  // of the previous frame.
  EXPECT_NEAR(reader.seen[0], 0.5f, 1e-5f);
}

TEST_F(FloatingJoystickTest, BadSettingsAreRefusedWithAnErrorAndChangeNothing) {
  joystick.SetHandleRange(0.0f);
  joystick.SetHandleRange(NAN);
  joystick.SetDeadZone(1.5f);
  joystick.SetDeadZone(-0.1f);
  joystick.SetKeyboardAxes({NAN, 0});
  joystick.SetBasePosition({INFINITY, 0});
  EXPECT_EQ(joystick.handleRange(), 100.0f);
  EXPECT_EQ(joystick.deadZone(), 0.1f);
  EXPECT_EQ(joystick.keyboardAxes(), Vector2(0, 0));
  EXPECT_EQ(joystick.basePosition(), Vector2(0, 0));
  int errors = 0;
  for (const LogLine& l : world.log().lines())
    if (l.level == LogLevel::Error && l.text.find("FloatingJoystick") != std::string::npos) ++errors;
  // One error for each of the six refused calls above.
  EXPECT_EQ(errors, 6);
  // 50 pixels still give 0.5, so the range of 100 is in use and no NaN has reached the axes.
  Drag({50, 0});
  ExpectAxes({0.5f, 0});
}

}  // namespace
