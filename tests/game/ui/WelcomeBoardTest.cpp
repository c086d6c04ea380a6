/*
 * Drives one welcome board through a full showing with made-up times and checks when it fades,
 * hides and reports its end. The fixture wires two shapes and a canvas group into the board, and
 * the test steps the world by frame counts rather than waiting on a condition, so a change in
 * timing by one frame fails it.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/view/Shape.h"
#include "game/widgets/WelcomeCanvas.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class WelcomeBoardTest : public TestWorld {
 protected:
  // Declared first because members initialize in order and the children below take its transform
  // as their parent.
  SceneObject& boardObject = Make("board");
  Shape& plank = Make("plank", &boardObject.transform()).AddComponent<Shape>();
  Shape& nail = Make("nail", &boardObject.transform()).AddComponent<Shape>();
  CanvasGroup& sign = Make("sign", &boardObject.transform()).AddComponent<CanvasGroup>();
  game::WelcomeCanvas& board = boardObject.AddComponent<game::WelcomeCanvas>();

  void SetUp() override {
    board.flippingBoardRenderer = &plank;
    board.nailRenderer = &nail;
    board.canvasGroup = &sign;
    board.animationDuration = 1.0f;
    board.disappearDuration = 0.5f;
    Step();
  }
};

TEST_F(WelcomeBoardTest, HidesItselfExactlyAfterItsTimesAndAMarginAndThenHasEnded) {
  board.hasEnded = true;  // left over from an earlier showing
  board.AnimateAndDisappear();
  EXPECT_FALSE(board.hasEnded);
  // One frame short of the 1 s animation, counted at 1/64 s a frame.
  Step(63);
  EXPECT_EQ(sign.alpha(), 1.0f) << "whole while it animates";
  EXPECT_EQ(plank.displayColor().a, 1.0f);
  // 1 + 0.5 + 0.1 seconds is 102.4 frames of 1/64 s: the board goes in frame 103.
  Step(39);
  EXPECT_TRUE(boardObject.activeSelf());
  EXPECT_FALSE(board.hasEnded);
  EXPECT_EQ(sign.alpha(), 0.0f) << "the fades are done before the margin";
  EXPECT_EQ(plank.displayColor().a, 0.0f);
  EXPECT_EQ(nail.displayColor().a, 0.0f);
  Step();
  EXPECT_FALSE(boardObject.activeSelf());
  EXPECT_TRUE(board.hasEnded);
}

}  // namespace
