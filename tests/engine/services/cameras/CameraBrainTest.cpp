/*
 * Checks how the camera brain picks a live virtual camera and moves the main camera to it. In each
 * Step the brain compares priorities, starts a blend or a cut when the live camera changes, and
 * writes position, rotation and orthographic size to the main camera. The fixture sets up two
 * cameras that differ in all three values, and the tests change priorities or enabled state and
 * then step. A second fixture adds a player object and checks that a following camera is placed
 * from its target before the main camera copies it.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/cameras/CameraBrain.h"
#include "engine/services/cameras/VirtualCamera.h"
#include "engine/view/Camera.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// For positions computed along a blend or an offset. Where a blend has ended, the tests compare
// exactly, because the final pose must be the camera's own and not a rounded one.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A main camera and two virtual cameras: A live at first, B waiting with a lower priority.
class CameraBrainTest : public TestWorld {
 protected:
  CameraBrain& brain = world.system<CameraBrain>();
  Camera* mainCamera = nullptr;
  VirtualCamera* a = nullptr;
  VirtualCamera* b = nullptr;

  void SetUp() override {
    SceneObject& m = Make("Main Camera");
    m.tag = "MainCamera";
    mainCamera = &m.AddComponent<Camera>();
    a = &MakeCamera("A", {0, 10, -10}, Quaternion::Euler(30, 0, 0), 5.0f, 11);
    b = &MakeCamera("B", {20, 10, -10}, Quaternion::Euler(30, 90, 0), 9.0f, 10);
    // Set before the first Step. The tests rely on this one second, or 64 frames, unless they set
    // their own time.
    brain.SetDefaultBlendTime(1.0f);
    // Makes A live, so each test starts from a settled picture with no blend running.
    Step();
  }
  VirtualCamera& MakeCamera(const std::string& name, Vector3 position, Quaternion rotation, float size,
                            int32_t priority) {
    SceneObject& o = Make(name);
    o.transform().SetPositionAndRotation(position, rotation);
    auto& cam = o.AddComponent<VirtualCamera>();
    cam.orthographicSize = size;
    // Set before the first Step, so the brain does not see the camera with its default priority.
    cam.Priority = priority;
    return cam;
  }
  Vector3 mainPosition() const { return mainCamera->transform().position(); }
};

TEST_F(CameraBrainTest, FirstLiveCameraIsShownAtOnce) {
  EXPECT_EQ(brain.LiveCamera(), a);
  EXPECT_TRUE(a->IsLive());
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(mainPosition(), Vector3(0, 10, -10));
  EXPECT_EQ(mainCamera->orthographicSize, 5.0f);
}

TEST_F(CameraBrainTest, BlendEasesToTheNewLiveCameraOverTheDefaultBlendTime) {
  b->Priority = 12;
  // The blend starts at zero progress in this frame, so a full second must still pass after it.
  Step();  // the frame of the change still shows A
  EXPECT_EQ(brain.LiveCamera(), b);
  EXPECT_TRUE(brain.IsBlending());
  EXPECT_EQ(mainPosition(), Vector3(0, 10, -10));

  StepSeconds(0.25);  // eased: less than a quarter of the way
  EXPECT_GT(mainPosition().x, 0.0f);
  // A quarter of the 20 units between A and B is 5; linear motion would be exactly there.
  EXPECT_LT(mainPosition().x, 5.0f);
  StepSeconds(0.25);  // half the time is half the way
  ExpectNear(mainPosition(), {10, 10, -10});
  // Half way between the sizes 5 and 9.
  EXPECT_NEAR(mainCamera->orthographicSize, 7.0f, 1e-4f);
  // Shows that the rotation blends as well and has left A's by now.
  EXPECT_GT(Quaternion::Angle(mainCamera->transform().rotation(), a->transform().rotation()), 1.0f);
  EXPECT_TRUE(brain.IsBlending());

  // 31 frames, which leaves the blend one frame short of its end.
  StepSeconds(0.5 - 1.0 / 64);
  EXPECT_TRUE(brain.IsBlending());
  Step();
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(mainPosition(), Vector3(20, 10, -10));
  EXPECT_EQ(mainCamera->orthographicSize, 9.0f);
  EXPECT_EQ(mainCamera->transform().rotation(), b->transform().rotation());
}

TEST_F(CameraBrainTest, ZeroBlendTimeCuts) {
  brain.SetDefaultBlendTime(0.0f);
  b->Priority = 12;
  Step();
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(mainPosition(), Vector3(20, 10, -10));
  EXPECT_EQ(mainCamera->orthographicSize, 9.0f);
}

TEST_F(CameraBrainTest, PriorityDecidesTheLiveCameraAndTiesGoToTheLastEnabled) {
  struct Case {
    const char* what;
    int32_t priorityA, priorityB;
    bool reEnableA;
    char live;
  };
  // The rows run in order on the same two cameras, and the order of enabling carries over. B was
  // created last and wins the first tie; once A has been enabled again it is the later one, so a
  // tie added after that row would go to A.
  const std::vector<Case> cases = {
      {"B higher", 10, 11, false, 'B'},
      {"A higher", 11, 10, false, 'A'},
      {"tie, B enabled last", 10, 10, false, 'B'},
      {"tie, A enabled again", 10, 10, true, 'A'},
      {"negative priorities", -5, -6, false, 'A'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    a->Priority = c.priorityA;
    b->Priority = c.priorityB;
    if (c.reEnableA) {
      a->SetEnabled(false);
      a->SetEnabled(true);
    }
    Step();
    EXPECT_EQ(brain.LiveCamera(), c.live == 'A' ? a : b);
  }
}

TEST_F(CameraBrainTest, DisabledOrInactiveCamerasAreNeverLive) {
  b->Priority = 20;
  b->SetEnabled(false);
  Step();
  // B's priority of 20 would win if a disabled camera were counted.
  EXPECT_EQ(brain.LiveCamera(), a);
  b->SetEnabled(true);
  Step();
  EXPECT_EQ(brain.LiveCamera(), b);
  // Deactivating the object has the same effect as disabling the component.
  b->sceneObject().SetActive(false);
  Step();
  EXPECT_EQ(brain.LiveCamera(), a);
  EXPECT_TRUE(brain.IsBlending());  // from the last pose shown, not a jump
}

TEST_F(CameraBrainTest, ChangeMidBlendStartsFromThePoseOnScreen) {
  // Priority 0 keeps C below A and B until the test raises it.
  VirtualCamera& c = MakeCamera("C", {0, 30, -10}, Quaternion::Euler(30, 0, 0), 20.0f, 0);
  b->Priority = 12;
  Step();
  StepSeconds(0.5);
  // Half way from A to B: about (10, 10, -10) with size 7.
  const Vector3 shown = mainPosition();
  const float shownSize = mainCamera->orthographicSize;

  c.Priority = 13;
  Step();
  EXPECT_EQ(brain.LiveCamera(), &c);
  // The new blend starts from the picture on screen. Starting from B's own pose would make the
  // view jump 10 units to the right.
  ExpectNear(mainPosition(), shown);
  EXPECT_NEAR(mainCamera->orthographicSize, shownSize, 1e-4f);

  StepSeconds(0.5);  // half way from where the first blend was cut short
  // Half way from (10, 10, -10) to C at (0, 30, -10) is (5, 20, -10).
  ExpectNear(mainPosition(), (shown + Vector3(0, 30, -10)) * 0.5f);
  StepSeconds(0.5);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(mainPosition(), Vector3(0, 30, -10));
  EXPECT_EQ(mainCamera->orthographicSize, 20.0f);
}

TEST_F(CameraBrainTest, BlendTimeIsFixedWhenTheBlendStarts) {
  brain.SetDefaultBlendTime(0.5f);
  b->Priority = 12;
  Step();
  brain.SetDefaultBlendTime(4.0f);
  StepSeconds(0.25);
  // 0.25 s of the original 0.5 s. With the new time of 4 s, progress would be no more than 0.0625.
  EXPECT_NEAR(brain.BlendProgress(), 0.5f, 1e-6f);
  StepSeconds(0.25);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(mainPosition(), Vector3(20, 10, -10));
}

TEST_F(CameraBrainTest, TweenedLensOfTheLiveCameraReachesTheMainCameraEachFrame) {
  a->orthographicSize = 6.5f;
  Step();
  // A live camera's values are copied in each frame without a blend; blending is for a change of
  // camera.
  EXPECT_EQ(mainCamera->orthographicSize, 6.5f);
}

TEST_F(CameraBrainTest, ListenersHearEachChangeOfLiveCamera) {
  std::vector<std::pair<VirtualCamera*, VirtualCamera*>> heard;
  const int32_t id = brain.AddLiveCameraChangedListener(
      [&](VirtualCamera* incoming, VirtualCamera* outgoing) { heard.emplace_back(incoming, outgoing); });
  Step();
  // A became live in SetUp, before the listener was added, and frames without a change raise
  // nothing.
  EXPECT_TRUE(heard.empty());
  b->Priority = 12;
  Step(2);
  ASSERT_EQ(heard.size(), 1u);
  // The incoming camera comes first and the outgoing one second.
  EXPECT_EQ(heard[0], std::make_pair(b, a));

  brain.RemoveLiveCameraChangedListener(id);
  b->Priority = 0;
  Step();
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(CameraBrainTest, ListenerMayRemoveItselfAndOthers) {
  int32_t first = 0;
  int32_t second = 0;
  int calls = 0;
  // The ids are captured by reference because they are assigned after the lambda is made. The
  // first listener removes both while the brain is still calling listeners, so the second must be
  // skipped in that same round: one call in total.
  first = brain.AddLiveCameraChangedListener([&](VirtualCamera*, VirtualCamera*) {
    ++calls;
    brain.RemoveLiveCameraChangedListener(first);
    brain.RemoveLiveCameraChangedListener(second);
  });
  second = brain.AddLiveCameraChangedListener([&](VirtualCamera*, VirtualCamera*) { ++calls; });
  b->Priority = 12;
  Step();
  // Makes a second change, to show that the removed listeners stay silent later too.
  a->Priority = 13;
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(CameraBrainTest, DestroyingTheLiveCameraMidBlendIsSafe) {
  b->Priority = 12;
  Step();
  StepSeconds(0.5);
  world.Destroy(b->sceneObject());
  Step();  // destroyed at the end of this frame
  // Read after the frame that still showed B, since the blend moved on once more in it. The next
  // blend has to begin from exactly this position.
  const Vector3 shown = mainPosition();
  Step();
  EXPECT_EQ(brain.LiveCamera(), a);
  EXPECT_TRUE(brain.IsBlending());
  ExpectNear(mainPosition(), shown);
  StepSeconds(1.0);
  EXPECT_EQ(mainPosition(), Vector3(0, 10, -10));
}

TEST_F(CameraBrainTest, DestroyingTheCameraBlendedFromKeepsItsLastPose) {
  b->Priority = 12;
  Step();
  StepSeconds(0.5);
  world.Destroy(a->sceneObject());
  Step();
  Step();
  EXPECT_EQ(brain.LiveCamera(), b);
  EXPECT_TRUE(brain.IsBlending());
  // Together with the two frames above this passes the full second, so the blend has finished at B
  // although A no longer exists.
  StepSeconds(0.5);
  EXPECT_EQ(mainPosition(), Vector3(20, 10, -10));
}

TEST_F(CameraBrainTest, NoCameraLeavesTheMainCameraWhereItWas) {
  a->SetEnabled(false);
  b->SetEnabled(false);
  Step();
  EXPECT_EQ(brain.LiveCamera(), nullptr);
  EXPECT_FALSE(brain.IsBlending());
  // With nothing live the brain stops writing, and the main camera keeps A's pose from the earlier
  // frames.
  EXPECT_EQ(mainPosition(), Vector3(0, 10, -10));
}

TEST_F(CameraBrainTest, BadBlendTimeIsRefusedWithAnError) {
  brain.SetDefaultBlendTime(-1.0f);
  brain.SetDefaultBlendTime(NAN);
  // Still the value from SetUp; neither bad call may change it.
  EXPECT_EQ(brain.defaultBlendTime(), 1.0f);
  EXPECT_TRUE(world.log().Contains("default blend time"));
}

// --- Follow --------------------------------------------------------------------

// Moves its object every Update, as gameplay moves the player.
class Walker : public Component {
 public:
  Vector3 step{1, 0, 0.5f};
  // Runs in Update, so a camera placed before Update would trail the player by one step.
  void Update() override { transform().Translate(step); }
};

class FollowTest : public CameraBrainTest {
 protected:
  SceneObject* player = nullptr;
  void SetUp() override {
    CameraBrainTest::SetUp();
    player = &Make("Player");
    player->transform().SetPosition({3, 0, 4});
  }
};

TEST_F(FollowTest, FollowKeepsTheOffsetAndDistanceAsTheTargetMoves) {
  a->transform().SetRotation(Quaternion::Euler(45, 0, 0));
  a->followOffset = {0, 1, 0};
  a->followDistance = 10.0f;
  a->SetFollow(&player->transform());
  EXPECT_EQ(a->Follow(), &player->transform());
  auto& walker = player->AddComponent<Walker>();
  // The camera stands ten units behind the target along its own viewing direction, so this depends
  // on the camera's rotation and not on where the player faces.
  const Vector3 back = -(Quaternion::Euler(45, 0, 0) * Vector3::forward()) * 10.0f;

  for (int frame = 0; frame < 3; ++frame) {
    Step();
    SCOPED_TRACE(frame);
    const Vector3 expected = player->transform().position() + Vector3(0, 1, 0) + back;
    ExpectNear(a->transform().position(), expected);
    ExpectNear(mainPosition(), expected);  // this frame's move, not the last one
  }
  walker.SetEnabled(false);
}

TEST_F(FollowTest, DampedFollowLagsThenSettles) {
  a->followDamping = 0.5f;
  a->SetFollow(&player->transform());
  Step();
  // Offset and distance are left at their defaults, which puts the camera on the target itself.
  ExpectNear(a->transform().position(), {3, 0, 4});  // a new target is reached at once

  player->transform().SetPosition({13, 0, 4});
  Step();
  const float x = a->transform().position().x;
  // One damped frame must move the camera, but not the whole way from 3 to 13.
  EXPECT_GT(x, 3.0f);
  EXPECT_LT(x, 13.0f);
  StepSeconds(0.5);
  // One percent of the 10-unit gap is 0.1; the tolerance adds a little slack to that.
  EXPECT_NEAR(a->transform().position().x, 13.0f, 0.11f);  // 99% of the gap in the damping time
  StepSeconds(2.0);
  EXPECT_NEAR(a->transform().position().x, 13.0f, 1e-3f);
}

TEST_F(FollowTest, DestroyedFollowTargetIsDroppedAndTheCameraStaysPut) {
  a->SetFollow(&player->transform());
  Step();
  world.Destroy(*player);
  Step();
  // The pointer reads as null once the target is destroyed, so a caller never gets a dangling
  // transform here.
  EXPECT_EQ(a->Follow(), nullptr);
  const Vector3 before = a->transform().position();
  Step(3);
  EXPECT_EQ(a->transform().position(), before);
  EXPECT_EQ(mainPosition(), before);
  // A later object must not be taken for the old target.
  Make("Newcomer");
  Step();
  EXPECT_EQ(a->Follow(), nullptr);
}

TEST_F(FollowTest, NegativeFollowDistanceCountsAsZeroWithAWarning) {
  a->followDistance = -4.0f;
  a->SetFollow(&player->transform());
  Step();
  // Taken as it stands, -4 would put the camera in front of its target.
  ExpectNear(a->transform().position(), {3, 0, 4});
  EXPECT_TRUE(world.log().Contains("followDistance"));
}

}  // namespace
