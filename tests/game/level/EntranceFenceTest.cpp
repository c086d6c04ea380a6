#include <ostream>
#include <string>

#include "game/tutorial/TutorialManager.h"
#include "support/WalkingLevel.h"

using engine::Vector3;

namespace {

using testing_support::Approach;

// While the fruit should be dropped, the fence round the doorway keeps the player
// out of the store from every side, so the fruit is not thrown away at the door.
class EntranceFenceTest : public testing_support::WalkingLevel, public testing::WithParamInterface<Approach> {
 protected:
  void SetUp() override {
    WalkingLevel::SetUp();
    BootLevel(1);
  }
};

TEST_P(EntranceFenceTest, TheFenceKeepsThePlayerOutOfTheStore) {
  GoOut();
  if (HasFatalFailure()) return;
  auto* tutorial = world->FindObjectOfType<game::TutorialManager>();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_NE(tutorial->entryBlocker, nullptr);
  const Approach& a = GetParam();
  ASSERT_TRUE(WalkTo({a.from.x, 0.0f, -6.0f})) << "at " << at().x << ", " << at().z;
  ASSERT_TRUE(WalkTo(a.from)) << "to the start, at " << at().x << ", " << at().z;
  tutorial->entryBlocker->SetActive(true);  // as the tutorial closes the door
  Steer(a.direction);
  StepSeconds(4.0);
  Release();
  EXPECT_FALSE(coordinator->PlayerInside()) << "the player at " << at().x << ", " << at().z;

  // Once the fence is gone, the same way leads in.
  tutorial->entryBlocker->SetActive(false);
  Steer({0.0f, 0.0f, -1.0f});
  for (int i = 0; i < static_cast<int>(4.0 / dt) && !coordinator->PlayerInside(); ++i) {
    Steer(Vector3{-at().x, 0.0f, -9.9f - at().z});
    Step();
  }
  Release();
  EXPECT_TRUE(coordinator->PlayerInside()) << "the player at " << at().x << ", " << at().z;
}

INSTANTIATE_TEST_SUITE_P(
    Approaches, EntranceFenceTest,
    testing::Values(Approach{"StraightUpThePath", {0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, -1.0f}},
                    Approach{"SteeplyFromTheDropZone", {-5.0f, 0.0f, -6.0f}, {0.3f, 0.0f, -1.0f}},
                    Approach{"DiagonallyFromTheEast", {5.0f, 0.0f, -6.0f}, {-1.0f, 0.0f, -1.0f}},
                    Approach{"AlongTheFrontFromTheWest", {-4.5f, 0.0f, -10.0f}, {1.0f, 0.0f, -0.3f}},
                    Approach{"AlongTheFrontFromTheEast", {4.5f, 0.0f, -10.0f}, {-1.0f, 0.0f, -0.3f}}),
    [](const testing::TestParamInfo<Approach>& info) { return std::string(info.param.name); });

}  // namespace
