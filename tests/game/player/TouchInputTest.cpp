/*
 * Checks what pointers and keys become: a walking direction from the joystick axes and the camera,
 * a swipe displacement from a drag or a key, and the cursor image and joystick watermark.
 * JoystickDirectionTest runs one test over a table of headings, while SwerveTest drives a
 * SwerveInputManager with pointer drivers. GetDisplacement keeps state between calls, since a
 * tapped key is handed out once, so the order and number of readings matter in these tests.
 */
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/view/Camera.h"
#include "engine/view/CursorImage.h"
#include "game/player/Cursor.h"
#include "game/player/JoystickInputManager.h"
#include "game/player/JoystickWatermark.h"
#include "game/player/SwerveInputManager.h"
#include "support/PointerDriver.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::PointerDriver;
using testing_support::PointerKind;
using testing_support::TestWorld;

namespace {

struct HeadingCase {
  const char* name;
  float cameraYaw;  // degrees about world up; 180 looks along world back
  Vector2 axes;
  Vector2 expected;
};
std::ostream& operator<<(std::ostream& os, const HeadingCase& c) { return os << c.name; }

class JoystickDirectionTest : public TestWorld, public ::testing::WithParamInterface<HeadingCase> {};

// Yaw 90 and yaw 270 both lie 90 degrees from world back. The angle has no sign, so both turn (1,
// 0) into (0, -1), and 180 leaves the axes as they are.
TEST_P(JoystickDirectionTest, TurnsTheAxesByTheCamerasUnsignedHeading) {
  const HeadingCase& c = GetParam();
  SceneObject& cam = Make("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetRotation(Quaternion::Euler(45.0f, c.cameraYaw, 0.0f));
  cam.AddComponent<Camera>();
  auto& joystick = world.system<FloatingJoystick>();
  joystick.SetKeyboardAxes(c.axes);
  auto& input = Make("Input").AddComponent<game::JoystickInputManager>();
  input.joystick = &joystick;
  Step();
  const Vector2 d = input.GetDirection();
  EXPECT_NEAR(d.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(d.y, c.expected.y, 1e-4f);
}

// The last argument names each test after its case, so the names must be unique and hold only
// characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(Headings, JoystickDirectionTest,
                         ::testing::Values(HeadingCase{"LookingBackRight", 180.0f, {1.0f, 0.0f}, {1.0f, 0.0f}},
                                           HeadingCase{"LookingBackUp", 180.0f, {0.0f, 1.0f}, {0.0f, 1.0f}},
                                           HeadingCase{"AtRestTurnedLeft", 90.0f, {0.0f, 0.0f}, {0.0f, 0.0f}},
                                           HeadingCase{"TurnedLeft", 90.0f, {1.0f, 0.0f}, {0.0f, -1.0f}},
                                           HeadingCase{"TurnedRightAlike", 270.0f, {1.0f, 0.0f}, {0.0f, -1.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

class SwerveTest : public TestWorld {
 protected:
  game::SwerveInputManager& swerve = Make("Swerve").AddComponent<game::SwerveInputManager>();
};

TEST_F(SwerveTest, AMouseDragReadsItsMovementAndZeroOnRelease) {
  PointerDriver mouse(world, dt, PointerKind::Mouse);
  mouse.DragTo({100.0f, 100.0f});
  mouse.Press({100.0f, 100.0f});
  EXPECT_EQ(swerve.GetDisplacement(), Vector2::zero()) << "the frame it goes down";
  mouse.DragTo({130.0f, 100.0f});
  EXPECT_EQ(swerve.GetDisplacement(), (Vector2{30.0f, 0.0f}));
  mouse.Release();
  EXPECT_EQ(swerve.GetDisplacement(), Vector2::zero());
}

TEST_F(SwerveTest, AFingerOnTheScreenReadsTheTouchAndNotTheMouse) {
  PointerDriver mouse(world, dt, PointerKind::Mouse);
  mouse.Press({0.0f, 0.0f});
  // Read once with the mouse down and the result dropped, so the mouse is already in use when the
  // finger arrives. Were it still read, its move to 500 would show in x.
  swerve.GetDisplacement();
  PointerDriver finger(world, dt, PointerKind::Touch, 3);
  finger.Press({200.0f, 200.0f});
  world.system<PointerInput>().MouseMove({500.0f, 0.0f});
  finger.DragTo({200.0f, 240.0f});
  EXPECT_EQ(swerve.GetDisplacement(), (Vector2{0.0f, 40.0f}));
}

// The keys steer while the joystick is shown; once it is hidden (a tree is shaken)
// left and right swipe, a moving pointer going first.
TEST_F(SwerveTest, LeftAndRightSwipeOnlyWhileTheJoystickIsHidden) {
  auto& joystick = world.system<FloatingJoystick>();
  swerve.joystick = &joystick;
  swerve.keySwipePixels = 50.0f;
  // The joystick is still shown here, so this press steers; it must not be left over as a swipe
  // after Hide.
  joystick.SetKeyboardAxes({-1.0f, 0.0f});  // walking left, then letting go
  Step();
  joystick.SetKeyboardAxes(Vector2::zero());
  Step();
  joystick.Hide();
  EXPECT_EQ(swerve.GetDisplacement(), Vector2::zero()) << "a press made to walk is no swipe";

  joystick.SetKeyboardAxes({1.0f, 0.0f});  // tapped between two readings
  Step();
  joystick.SetKeyboardAxes(Vector2::zero());
  Step();
  EXPECT_EQ(swerve.GetDisplacement(), (Vector2{50.0f, 0.0f}));
  EXPECT_EQ(swerve.GetDisplacement(), Vector2::zero()) << "one press, one swipe";

  // Held through the finger's drag. The drag from 200 to 230 gives 30 and does not use up the
  // press, so the key's -50 comes after the release.
  joystick.SetKeyboardAxes({-1.0f, 0.0f});
  Step();
  PointerDriver finger(world, dt);
  finger.Press({200.0f, 200.0f});
  finger.DragTo({230.0f, 200.0f});
  EXPECT_EQ(swerve.GetDisplacement(), (Vector2{30.0f, 0.0f})) << "the finger first";
  finger.Release();
  EXPECT_EQ(swerve.GetDisplacement(), (Vector2{-50.0f, 0.0f})) << "still held";

  joystick.Show();
  EXPECT_EQ(swerve.GetDisplacement(), Vector2::zero()) << "the keys steer again";
}

TEST_F(SwerveTest, TheWatermarkParksTheJoystickAtTheBottomCentre) {
  auto& joystick = world.system<FloatingJoystick>();
  world.screen().width = 1000;
  world.screen().height = 2000;
  game::ShowWatermark(joystick, world.screen());
  EXPECT_TRUE(joystick.baseVisible());
  // 500 is the middle of the 1000 wide screen, whose size is set before ShowWatermark is called
  // with it.
  EXPECT_EQ(joystick.basePosition(), (Vector2{500.0f, 400.0f}));
}

TEST_F(SwerveTest, TheCursorHoldsWhileTheButtonIsDown) {
  Make("Cursor").AddComponent<game::Cursor>();
  auto& image = world.system<CursorImage>();
  Step();
  EXPECT_EQ(image.imageName(), "HandOpen");
  EXPECT_EQ(image.hotspot(), Vector2::zero());
  PointerDriver mouse(world, dt, PointerKind::Mouse);
  // The driver's press and release are enough for the image to change; the test adds no step of
  // its own.
  mouse.Press({10.0f, 10.0f});
  EXPECT_EQ(image.imageName(), "HandHold");
  mouse.Release();
  EXPECT_EQ(image.imageName(), "HandOpen");
}

}  // namespace
