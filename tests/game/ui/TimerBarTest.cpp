/*
 * Checks a timer bar that switches a root object on and off and passes a fill amount to an image.
 * The component sits on the holder above that root, so hiding the bar leaves the component's own
 * object active.
 */
#include "engine/ui/Image.h"
#include "game/widgets/TimerBar.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class TimerBarTest : public TestWorld {
 protected:
  SceneObject& holder = Make("tree");
  SceneObject& barRoot = Make("bar", &holder.transform());
  Image& fill = Make("fill", &barRoot.transform()).AddComponent<Image>();
  game::TimerBar& bar = holder.AddComponent<game::TimerBar>();

  void SetUp() override {
    bar.bar = &barRoot;
    bar.fill = &fill;
    // Each test starts from a hidden bar, so a visible one is the test's own doing.
    bar.Hide();
    Step();
  }
};

TEST_F(TimerBarTest, ShowAndHideAreIdempotentAndHidingKeepsTheFill) {
  bar.Show();
  bar.Show();
  EXPECT_TRUE(barRoot.activeSelf());
  bar.SetFillAmount(0.4f);
  bar.Hide();
  bar.Hide();
  EXPECT_FALSE(barRoot.activeSelf());
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.4f);
  bar.Show();
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.4f) << "the old fill shows until the caller sets a new one";
}

TEST_F(TimerBarTest, ABarWithoutItsPiecesDoesNothing) {
  game::TimerBar& bare = Make("bare").AddComponent<game::TimerBar>();
  bare.Show();
  bare.SetFillAmount(1.0f);
  bare.Hide();
  EXPECT_FALSE(bare.isShown());
}

}  // namespace
