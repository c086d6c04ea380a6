/*
 * Plays the first level's tutorial from its start, with the autopilot standing in for the player,
 * and checks the stages passed, the stage saved and which pointers are left showing. PlayUntil
 * steps the world frame by frame and fills `seen` and `entranceOpenWhileDropping`, which the first
 * test reads afterwards. It uses the world directly, so each test calls Launch first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "content/ObjectNames.h"
#include "game/store/TankManagement.h"
#include "game/tutorial/TutorialManager.h"
#include "support/GameFixture.h"

namespace {

using game::Stages;

// The autopilot plays the first level from a fresh save through its input alone.
class TutorialPlayTest : public testing_support::GameFixture {
 protected:
  // Looked up anew on each call, so a test that calls Restart does not go on with the last
  // session's pointer.
  game::TutorialManager* tutorial() { return world->FindObjectOfType<game::TutorialManager>(); }

  // Plays until the tutorial reaches `stage` or the time runs out; records each stage seen.
  void PlayUntil(Stages stage, double seconds) {
    app::Autopilot pilot(*world);
    const int frames = static_cast<int>(seconds / dt);
    for (int i = 0; i < frames; ++i) {
      // The input goes in before the frame that is to act on it.
      pilot.BeforeFrame();
      world->Frame(dt);
      game::TutorialManager* t = tutorial();
      if (!t) continue;
      // Only a change of stage is recorded, so many frames at one stage leave one entry. A step
      // back to an earlier stage would be added again and break the rising order the test checks.
      if (seen.empty() || seen.back() != t->tutorialStage()) seen.push_back(t->tutorialStage());
      if (t->tutorialStage() == Stages::ShowDropZone && !t->entryBlocker->activeSelf())
        entranceOpenWhileDropping = true;
      // Tested after the recording above, so when the stage is reached it is also the last entry
      // in `seen`. When time runs out the function returns just the same, and the caller has to
      // check the stage.
      if (t->tutorialStage() == stage) return;
    }
  }

  std::vector<Stages> seen;
  bool entranceOpenWhileDropping = false;
};

TEST_F(TutorialPlayTest, FromAFreshSaveTheAutopilotFollowsEveryStepInOrderToFreePlay) {
  Launch();
  PlayUntil(Stages::WaitUntilBridge, 300.0);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), Stages::TankCrate);
  EXPECT_EQ(seen.back(), Stages::WaitUntilBridge) << "reached free play within five minutes";
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]) << "the tutorial only goes forward";
  // The crate may be opened before any customer orders (stage 1 then never comes);
  // every step from serving on is played.
  for (int s = static_cast<int>(Stages::JumpingFinished); s <= static_cast<int>(Stages::WaitUntilBridge); ++s)
    EXPECT_NE(std::find(seen.begin(), seen.end(), static_cast<Stages>(s)), seen.end()) << "stage " << s;
  EXPECT_FALSE(entranceOpenWhileDropping);
  EXPECT_EQ(ReadSave().tutorialStage, static_cast<int32_t>(Stages::WaitUntilBridge));
  EXPECT_FALSE(tutorial()->worldTutorialArrow->activeSelf());
  EXPECT_FALSE(tutorial()->tutorialCanvas->activeSelf());
}

TEST_F(TutorialPlayTest, QuittingOnTheWayToTheTreeStartsTheNextSessionPastTheTutorial) {
  Launch();
  PlayUntil(Stages::ShowTree, 300.0);
  ASSERT_EQ(tutorial()->tutorialStage(), Stages::ShowTree);
  ASSERT_TRUE(tutorial()->worldTutorialArrow->activeSelf());
  Restart();
  // A few frames for the new session to set itself up before its tutorial is looked at.
  Step(4);
  game::TutorialManager* t = tutorial();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->tutorialStage(), Stages::WaitUntilBridge);
  EXPECT_EQ(ReadSave().tutorialStage, static_cast<int32_t>(Stages::WaitUntilBridge));
  EXPECT_FALSE(t->worldTutorialArrow->activeSelf());
  EXPECT_FALSE(t->tutorialCanvas->activeSelf());
  EXPECT_FALSE(t->lemonadeTank->isCrated());
  EXPECT_NE(world->Find(content::names::kInStoreButtons), nullptr) << "the exit control shows from the start";
}

}  // namespace
