#include <ostream>
#include <string>

#include "content/ObjectNames.h"
#include "engine/view/Camera.h"
#include "support/WalkingLevel.h"

using engine::Vector3;

namespace {

// Where the character may be working inside when the player presses "Go outside".
struct Spot {
  const char* name;
  Vector3 at;
};

void PrintTo(const Spot& s, std::ostream* os) { *os << s.name; }

// The first level past its tutorial: the player goes out from wherever the character
// stands in the store, and must find it in the open, able to walk off by the keys.
class GoingOutLevelTest : public testing_support::WalkingLevel, public testing::WithParamInterface<Spot> {
 protected:
  void SetUp() override {
    WalkingLevel::SetUp();
    BootLevel(1);
    StepSeconds(1.0);
  }
  // How far the keys (as the window feeds them) walk the character in half a second.
  float KeysWalk(engine::Vector2 keys) {
    const Vector3 from = at();
    joystick->SetKeyboardAxes(keys);
    StepSeconds(0.5);
    Release();
    Step();
    return Vector3::Distance(from, at());
  }
};

TEST_P(GoingOutLevelTest, TheCharacterStepsOutOfTheDoorAndWalksAwayByTheKeys) {
  coordinator->transform().SetPosition(GetParam().at);
  GoOut();
  if (HasFatalFailure()) return;
  EXPECT_LT(std::fabs(at().x), 1.0f) << "in front of the door, at " << at().x << ", " << at().z;
  EXPECT_GT(at().z, -9.0f) << "clear of the door and its awning";
  EXPECT_LT(at().z, -6.0f) << "just outside the door";
  EXPECT_GT(Vector3::Dot(facing(), Vector3::forward()), 0.99f) << "facing away from the store";
  const Vector3 seen = engine::Camera::main(*world)->WorldToViewportPoint(at());
  EXPECT_GT(seen.x, 0.2f);
  EXPECT_LT(seen.x, 0.8f);
  EXPECT_GT(seen.y, 0.2f);
  EXPECT_LT(seen.y, 0.8f);

  // Right and down on the keys, and the other ways: nothing in front of the door holds it.
  for (const engine::Vector2 keys : {engine::Vector2{1, 0}, engine::Vector2{0, -1}, engine::Vector2{-1, 0}})
    EXPECT_GT(KeysWalk(keys), 1.5f) << "keys " << keys.x << ", " << keys.y << ", now at " << at().x << ", " << at().z;
  EXPECT_FALSE(coordinator->PlayerInside());
}

TEST_F(GoingOutLevelTest, AKeyHeldWhileTheViewMovesOutWalksTheMomentTheControlsComeBack) {
  engine::SceneObject* exit = world->Find(content::names::kExitStoreButton);
  ASSERT_NE(exit, nullptr);
  ASSERT_EQ(exit->GetComponent<engine::Button>()->Click(), engine::ClickOutcome::Clicked);
  joystick->SetKeyboardAxes({0.0f, -1.0f});  // down the screen, away from the store
  int frames = 0;
  for (; frames < 600 && !outdoor->isActiveAndEnabled(); ++frames) Step();
  const Vector3 handedOver = at();
  Step(4);
  Release();
  EXPECT_LE(frames * dt, cameras->getInsideBlendTime + 2 * dt) << "the controls are back after the blend";
  EXPECT_GT(at().z, handedOver.z + 0.2f) << "the held key walks at once";
}

INSTANTIATE_TEST_SUITE_P(Spots, GoingOutLevelTest,
                         testing::Values(Spot{"AtTheRightEndOfTheFront", {-6.0f, 0.0f, -12.0f}},
                                         Spot{"BehindTheCounter", {3.0f, 0.0f, -14.5f}},
                                         Spot{"AtTheBackWall", {-6.0f, 0.0f, -18.0f}}),
                         [](const testing::TestParamInfo<Spot>& info) { return std::string(info.param.name); });

}  // namespace
