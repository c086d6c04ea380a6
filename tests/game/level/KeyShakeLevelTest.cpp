#include <ostream>
#include <string>

#include "engine/services/joystick/FloatingJoystick.h"
#include "game/orchard/TreeZone.h"
#include "support/WalkingLevel.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// How a desktop player works the keys while a tree is shaken, as the window feeds them:
// the keys held in each frame of a repeating pattern.
struct KeyPlay {
  const char* name;
  std::vector<Vector2> pattern;
};

void PrintTo(const KeyPlay& k, std::ostream* os) { *os << k.name; }

std::vector<Vector2> Repeat(std::initializer_list<std::pair<Vector2, int>> runs) {
  std::vector<Vector2> frames;
  for (const auto& [keys, count] : runs) frames.insert(frames.end(), static_cast<size_t>(count), keys);
  return frames;
}

const Vector2 kRight{1.0f, 0.0f};
const Vector2 kLeft{-1.0f, 0.0f};
const Vector2 kNone{0.0f, 0.0f};

// The first level past its tutorial: the player walks into a ripe tree by the keys alone
// and stops there, so shaking starts and holds it until the crop is down.
class KeyShakeLevelTest : public testing_support::WalkingLevel, public testing::WithParamInterface<KeyPlay> {
 protected:
  game::TreeZone* tree = nullptr;

  void SetUp() override {
    WalkingLevel::SetUp();
    BootLevel(1);
    GoOut();
    if (HasFatalFailure()) return;
    tree = world->FindObjectOfType<game::TreeZone>();
    ASSERT_TRUE(tree && tree->isRipe());
    const Vector3 trunk = tree->transform().position();
    for (int i = 0; i < static_cast<int>(8.0 / dt) && !tree->isShaking(); ++i) {
      Steer(trunk - at());
      Step();
    }
    Release();
    Step();
    ASSERT_TRUE(tree->isShaking()) << "at " << at().x << ", " << at().z;
    ASSERT_FALSE(joystick->isShown());
  }
};

TEST_P(KeyShakeLevelTest, LeftAndRightShakeTheCropDownAndThePlayerWalksOn) {
  const std::vector<Vector2>& pattern = GetParam().pattern;
  for (size_t i = 0; i < static_cast<size_t>(10.0 / dt) && tree->isShaking(); ++i) {
    joystick->SetKeyboardAxes(pattern[i % pattern.size()]);
    Step();
  }
  Release();
  Step();
  ASSERT_FALSE(tree->isShaking()) << "the keys brought the crop down";
  EXPECT_TRUE(joystick->isShown());
  const Vector3 from = at();
  Steer({0.0f, 0.0f, 1.0f});
  StepSeconds(0.5);
  Release();
  EXPECT_GT(Vector3::Distance(from, at()), 1.5f) << "free to walk on";
}

TEST_F(KeyShakeLevelTest, UpAndDownDoNotShake) {
  for (int i = 0; i < static_cast<int>(3.0 / dt); ++i) {
    joystick->SetKeyboardAxes((i / 4) % 2 == 0 ? Vector2{0.0f, 1.0f} : Vector2{0.0f, -1.0f});
    Step();
  }
  Release();
  Step();
  EXPECT_TRUE(tree->isShaking());
  EXPECT_EQ(tree->fruitCounter, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyShakeLevelTest,
    testing::Values(KeyPlay{"PressedInTurn", Repeat({{kRight, 3}, {kNone, 3}, {kLeft, 3}, {kNone, 3}})},
                    KeyPlay{"TappedQuickly", Repeat({{kRight, 1}, {kNone, 5}})},
                    KeyPlay{"HeldDown", Repeat({{kLeft, 1}})}, KeyPlay{"ADiagonalHeld", Repeat({{{0.7f, 0.7f}, 1}})}),
    [](const testing::TestParamInfo<KeyPlay>& info) { return std::string(info.param.name); });

}  // namespace
