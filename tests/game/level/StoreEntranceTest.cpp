#include <ostream>
#include <string>

#include "support/WalkingLevel.h"

using engine::Vector3;

namespace {

using testing_support::Approach;

class StoreEntranceTest : public testing_support::WalkingLevel, public testing::WithParamInterface<Approach> {
 protected:
  void SetUp() override {
    WalkingLevel::SetUp();
    BootLevel(1);
  }

  // Pushes the stick one way until the player is taken in (or a few seconds pass).
  void ComeBackIn(const Approach& approach) {
    // Out in the open first: the way to the start keeps clear of the door.
    ASSERT_TRUE(WalkTo({approach.from.x, 0.0f, -6.0f})) << "at " << at().x << ", " << at().z;
    ASSERT_TRUE(WalkTo(approach.from)) << "to the start, at " << at().x << ", " << at().z;
    Steer(approach.direction);
    for (int i = 0; i < static_cast<int>(4.0 / dt) && !coordinator->PlayerInside(); ++i) Step();
    Release();
    StepSeconds(0.6);  // the blend into the store
  }

  void ExpectInside(int round) {
    SCOPED_TRACE(testing::Message() << "round " << round << ", the player at " << at().x << ", " << at().z);
    EXPECT_TRUE(coordinator->PlayerInside());
    EXPECT_FALSE(outdoor->isActiveAndEnabled()) << "the store's controller walks the player now";
    EXPECT_FALSE(joystick->isShown());
    EXPECT_EQ(cameras->currentIndex(), 1) << "the store's camera";
  }
};

TEST_P(StoreEntranceTest, WalkingIntoTheDoorTakesThePlayerInRoundAfterRound) {
  if (GetParam().topSpeed) {
    outdoor->SetSpeed(1000.0f);
    outdoor->SetBoostedSpeed(1000.0f);
  }
  for (int round = 1; round <= 2; ++round) {
    GoOut();
    if (HasFatalFailure()) return;
    if (GetParam().topSpeed) ASSERT_FLOAT_EQ(outdoor->playerSpeed(), content->assets().settings.maxSpeedOutside);
    ComeBackIn(GetParam());
    ExpectInside(round);
  }
}

// Pressed against the store's front, the pick-up reach beside the player touches the
// entrance while its body is still outside the door: those crossings are entries too.
INSTANTIATE_TEST_SUITE_P(
    Approaches, StoreEntranceTest,
    testing::Values(Approach{"StraightUpThePath", {0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, -1.0f}},
                    Approach{"SteeplyFromTheDropZone", {-5.0f, 0.0f, -6.0f}, {0.3f, 0.0f, -1.0f}},
                    Approach{"DiagonallyFromTheEast", {5.0f, 0.0f, -6.0f}, {-1.0f, 0.0f, -1.0f}},
                    Approach{"AlongTheFrontFromTheWest", {-4.5f, 0.0f, -10.0f}, {1.0f, 0.0f, -0.3f}},
                    Approach{"AlongTheFrontFromTheEast", {4.5f, 0.0f, -10.0f}, {-1.0f, 0.0f, -0.3f}},
                    Approach{"AlongTheFrontAtTopSpeed", {4.5f, 0.0f, -10.0f}, {-1.0f, 0.0f, -0.3f}, true},
                    Approach{"StraightAtTopSpeed", {0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, -1.0f}, true}),
    [](const testing::TestParamInfo<Approach>& info) { return std::string(info.param.name); });

}  // namespace
