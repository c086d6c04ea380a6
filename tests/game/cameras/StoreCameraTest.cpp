/*
 * Scrolls the store view with a simulated finger and checks how far its z moves and what holds it
 * still. The fixture builds a button that can block a touch, a welcome screen already marked as
 * ended, and the view with its bounds. SwipeUp sends press, moves and release through the pointer,
 * stepping the world between moves so that the view sees each one.
 */
#include "game/cameras/StoreCamera.h"
#include "game/widgets/WelcomeCanvas.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

class StoreCameraTest : public testing_support::UiWorld {
 protected:
  game::StoreCamera* view = nullptr;
  game::WelcomeCanvas* welcome = nullptr;

  void SetUp() override {
    MakeDispatcher();
    Canvas& hud = MakeCanvas("Hud");
    MakeImage("Button", hud.transform(), 0, 0, 100, 100);
    welcome = &Make("Welcome").AddComponent<game::WelcomeCanvas>();
    welcome->hasEnded = true;
    auto& o = Make("StoreView");
    o.transform().SetPosition({1, 5, 0});
    view = &o.AddComponent<game::StoreCamera>();
    // The bridge level is the index: level 2 gives the lower bound -6.
    view->minZLevels = {-2, -4, -6};
    view->maxZ = 3;
    view->sensitivity = 0.1f;
    Step();
  }
  float z() const { return view->transform().position().z; }
  // Drags a finger upwards by `pixels` from `from`, in steps of 10.
  void SwipeUp(Vector2 from, float pixels) {
    Press(from);
    // The finger moves 10 pixels per step, so the lengths used are multiples of 10.
    for (float moved = 10; moved <= pixels; moved += 10) {
      pointer().TouchMove(0, {from.x, from.y + moved});
      Step();
    }
    Release({from.x, from.y + pixels});
  }
};

TEST_F(StoreCameraTest, SwipingUpMovesTheViewTowardsSmallerZWithinItsBounds) {
  // At 0.1 units a pixel this would reach -1, but the bound of 0 holds it.
  SwipeUp({300, 300}, 10);
  EXPECT_FLOAT_EQ(z(), 0.0f) << "the lower bound is 0 until a bridge level sets it";
  view->SetBridgeLevel(2);
  // 50 pixels give -5; the next 100 would give -15 and stop at -6.
  SwipeUp({300, 300}, 50);
  EXPECT_FLOAT_EQ(z(), -5.0f);
  SwipeUp({300, 300}, 100);
  EXPECT_FLOAT_EQ(z(), -6.0f) << "no further than the bound of bridge level 2";
  EXPECT_FLOAT_EQ(view->transform().position().x, 1.0f);
  EXPECT_FLOAT_EQ(view->transform().position().y, 5.0f);
  view->ResetPos();
  EXPECT_FLOAT_EQ(z(), 0.0f);
}

TEST_F(StoreCameraTest, NothingScrollsOverTheInterfaceBeforeTheWelcomeEndsOrWhileDisabled) {
  view->SetBridgeLevel(2);
  // The finger goes from y 20 to 80, inside the button's 0 to 100.
  SwipeUp({50, 20}, 60);  // starts and stays over the button
  EXPECT_FLOAT_EQ(z(), 0.0f);
  welcome->hasEnded = false;
  SwipeUp({300, 300}, 50);
  EXPECT_FLOAT_EQ(z(), 0.0f);
  welcome->hasEnded = true;
  view->SetEnabled(false);
  SwipeUp({300, 300}, 50);
  EXPECT_FLOAT_EQ(z(), 0.0f);
}

}  // namespace
