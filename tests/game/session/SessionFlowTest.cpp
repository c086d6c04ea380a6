/*
 * Drives a booted game through whole sessions and checks what reaches the save file, the counters,
 * the analytics lines and the screen. A test often writes a save first, boots so that the session
 * loads it, raises events on the EventManager and then reads the file back. The world is stepped
 * by hand, so whatever takes frames or seconds shows up after Step or StepSeconds. Where a test
 * needs another start it replaces the world while the data folder stays, which is how a relaunch
 * differs from a first run.
 */
#include "content/ObjectNames.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/ParticleEffect.h"
#include "game/core/EventManager.h"
#include "game/core/FinishLine.h"
#include "game/core/NewLevel.h"
#include "game/economy/AchievementManagerSingleton.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/session/PersistentManagerRoot.h"
#include "game/session/SessionManager.h"
#include "game/ui/ConfettiHandler.h"
#include "game/ui/CurtainAnimation.h"
#include "game/ui/WinCanvasController.h"
#include "game/widgets/WelcomeCanvas.h"
#include "support/GameFixture.h"

using namespace engine;
using testing_support::GameFixture;

namespace {

class SessionFlowTest : public GameFixture {
 protected:
  // Boots and steps until the level's session has started.
  void BootIntoLevel() {
    Launch();
    Step(4);
    // A fatal assertion in a helper returns from the helper alone, so the calling test still runs
    // on after a failure here.
    ASSERT_NE(session(), nullptr);
  }
  // Looked up afresh at each call, because a level load can replace the session and a pointer kept
  // across it could be stale.
  game::SessionManager* session() { return world->FindObjectOfType<game::SessionManager>(); }
  game::EventManager& events() { return world->system<game::EventManager>(); }
  // Curtains wait hidden, where Find does not look.
  bool CurtainShown(std::string_view name) {
    for (auto* curtain : world->FindObjectsOfType<game::CurtainAnimation>(true))
      if (curtain->sceneObject().name == name) return curtain->sceneObject().activeSelf();
    // Without this failure a misspelt or missing curtain would return false and satisfy the checks
    // that expect a hidden one.
    ADD_FAILURE() << "no curtain " << name;
    return false;
  }
  std::string LabelText(const char* objectName) {
    SceneObject* o = world->Find(objectName);
    return o && o->GetComponent<Label>() ? o->GetComponent<Label>()->text : "<none>";
  }
};

TEST_F(SessionFlowTest, EveryChangeOfAFrameReachesTheFileTogetherInOneWriteAtItsEnd) {
  game::SaveData start;
  start.coin = 10;
  WriteSave(start);
  BootIntoLevel();
  // Extra frames let the writes that belong to starting the level pass, so the write count taken
  // below is a steady baseline.
  Step(10);
  game::SaveSystem& saves = world->FindObjectOfType<game::PersistentManagerRoot>()->GetSaveSystem();
  const int64_t writes = saves.writeCount();
  const std::string before = engine::FileSystem::ReadAllText(savePath()).value_or("");
  // A zone payment (the coins leave the balance and reach the zone), a coin pile and a counted customer.
  events().OnUpgradePurchased(4);
  // This records the payment but takes no coins; the purchase event above did that. The balance
  // runs 10 - 4 + 6 = 12.
  session()->SavePaidMoneyForZone(2, 4);
  events().OnCoinCollected(6);
  game::AchievementManagerSingleton::Instance(*world)->TotalCustomerCame();
  // The raw file is compared here, not ReadSave, which other tests call straight after an event,
  // with no Step between, and which already gives them the new values.
  EXPECT_EQ(engine::FileSystem::ReadAllText(savePath()).value_or(""), before) << "nothing is written mid-frame";
  EXPECT_EQ(saves.LoadOrCreateSaveData().coin, 12) << "while reads give the changed record";
  Step();
  EXPECT_EQ(saves.writeCount(), writes + 1);
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.coin, 12);
  EXPECT_EQ(saved.paidMoneyForZones[2], 4);
  EXPECT_EQ(saved.totalCustomerCame, 1);
  Step(3);
  EXPECT_EQ(saves.writeCount(), writes + 1) << "frames that change nothing write nothing";
}

TEST_F(SessionFlowTest, AFreshSaveStartsLevelOneAndReportsTheStart) {
  // No save is written beforehand, so the values below are the ones the game itself puts into a
  // new record.
  BootIntoLevel();
  EXPECT_EQ(world->scenes().activeSceneName(), "Level1");
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.levelNumber, 1);
  EXPECT_EQ(saved.coin, 0);
  EXPECT_EQ(saved.tutorialStage, 0) << "the session starts the tutorial from -1, which saves its first stage";
  EXPECT_EQ(LabelText(content::names::kLevelNumber), "1");
  EXPECT_EQ(LabelText(content::names::kCoinAmount), "0");
  EXPECT_NE(AnalyticsLines().find(R"("progression01":"1","status":"Start")"), std::string::npos) << AnalyticsLines();
  EXPECT_TRUE(world->screen().neverSleep);
}

TEST_F(SessionFlowTest, CoinAndPurchaseEventsLeaveTheBalanceInTheFileAndOnTheCounter) {
  game::SaveData start;
  start.coin = 10;
  WriteSave(start);
  BootIntoLevel();
  events().OnCoinCollected(5);
  EXPECT_EQ(ReadSave().coin, 15);
  EXPECT_EQ(LabelText(content::names::kCoinAmount), "15");
  // The game holds the one record: what another writer puts in the file mid-game is written over.
  game::SaveData other = ReadSave();
  other.totalTrashedFruit = 4;
  // If the file were read again, the purchase below would leave 1000 - 7 = 993. The held balance
  // gives 15 - 7 = 8.
  other.coin = 1000;
  WriteSave(other);
  events().OnUpgradePurchased(7);
  EXPECT_EQ(ReadSave().coin, 8);
  EXPECT_EQ(ReadSave().totalTrashedFruit, 0);
  EXPECT_EQ(LabelText(content::names::kCoinAmount), "8");
}

TEST_F(SessionFlowTest, TheStartShowsTheInStoreSetOnceTheTutorialHasBegunAndTheWelcomeBoardGoes) {
  game::SaveData start;
  start.tutorialStage = 2;
  WriteSave(start);
  BootIntoLevel();
  EXPECT_TRUE(world->Find(content::names::kInStoreButtons)->activeSelf());
  EXPECT_EQ(world->Find(content::names::kOutStoreButtons), nullptr) << "hidden";
  auto* board = world->FindObjectOfType<game::WelcomeCanvas>();
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(board->hasEnded);
  // Both durations come from the board itself, and the extra 0.1 s carries the test past the frame
  // in which it ends.
  StepSeconds(board->animationDuration + board->disappearDuration + 0.1);
  EXPECT_TRUE(board->hasEnded);
  EXPECT_EQ(world->Find("WelcomeBoard"), nullptr);

  // Before the tutorial has begun both sets stay hidden as the scene made them: the
  // exit control is first seen when the tutorial points at it.
  world.reset();
  // The first world is already destroyed, so no held record is left that could be written over
  // this default one.
  WriteSave({});
  Launch();
  Step(4);
  EXPECT_EQ(world->Find(content::names::kInStoreButtons), nullptr);
  EXPECT_EQ(world->Find(content::names::kOutStoreButtons), nullptr);
}

TEST_F(SessionFlowTest, ATapOnTheInterfaceDoesNotTakeTheJoystick) {
  BootIntoLevel();
  world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();  // the joystick is for outdoors
  StepSeconds(1.0);
  auto& joystick = world->system<FloatingJoystick>();
  auto& pointer = world->system<PointerInput>();
  SceneObject* button = world->Find(content::names::kPlayerUpgradeButton);
  ASSERT_NE(button, nullptr);
  // The button's pivot is its top-left corner.
  const Vector2 onButton = button->GetComponent<RectTransform>()->screenPivot() + Vector2{40.0f, -40.0f};
  // Forty units right and forty down from that corner lies inside the button, as screen y grows
  // upwards. The press takes effect in the Step that follows, so the joystick is looked at after
  // it.
  pointer.TouchDown(0, onButton);
  Step();
  EXPECT_FALSE(joystick.isPressed());
  pointer.TouchUp(0, onButton);
  Step(2);
  EXPECT_NE(world->Find(content::names::kPlayerUpgradeWindow), nullptr) << "the tap opened the upgrade panel";
  // The same point is pressed once more at the end of the test with the panel closed. There it
  // reaches the joystick, so it is the panel and not the position that keeps this press away.
  pointer.TouchDown(1, {540.0f, 700.0f});
  Step();
  EXPECT_FALSE(joystick.isPressed()) << "the open panel takes the press";
  pointer.TouchUp(1, {540.0f, 700.0f});
  Step(2);

  world->Find(content::names::kPlayerUpgradeCloseButton)->GetComponent<Button>()->Click();
  // The joystick is the outdoor player's: go out and let the camera blend end.
  world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
  StepSeconds(2.0);
  pointer.TouchDown(2, {540.0f, 700.0f});
  Step();
  EXPECT_TRUE(joystick.isPressed()) << "over the island the press is the joystick's";
}

TEST_F(SessionFlowTest, LosingAndRegainingFocusBothWritePlayTime) {
  BootIntoLevel();
  StepSeconds(1.0);
  world->SendApplicationFocus(false);
  const float lost = ReadSave().playTime;
  // A new save has no earlier play time, so the value written is the time since startup by itself.
  EXPECT_NEAR(lost, world->time().realtimeSinceStartup(), 1e-4);
  EXPECT_GT(lost, 1.0f);
  StepSeconds(0.5);
  world->SendApplicationFocus(true);
  // The play time is worked out anew at each write, not added to what was saved. Adding would
  // count the first stretch twice and give about twice the first value plus 0.5.
  EXPECT_NEAR(ReadSave().playTime, lost + 0.5f, 0.05f);
}

TEST_F(SessionFlowTest, QuittingWritesThePlayTimeAsLosingFocusDoes) {
  game::SaveData start;
  start.playTime = 100.0f;
  WriteSave(start);
  BootIntoLevel();
  StepSeconds(1.0);
  world->SendApplicationQuit();
  EXPECT_NEAR(ReadSave().playTime, 100.0f + world->time().realtimeSinceStartup(), 1e-3);
  // The check above would also pass with a clock that stood still. This one proves that the second
  // just played was counted on top of the 100 from before.
  EXPECT_GT(ReadSave().playTime, 101.0f);
}

TEST_F(SessionFlowTest, ASaveDamagedMidGameIsKeptAsideAndTheSessionCarriesOnFromItsLastRecord) {
  game::SaveData start;
  start.coin = 50;
  start.levelNumber = 3;
  WriteSave(start);
  BootIntoLevel();
  // The text breaks off inside a key, so it cannot be parsed as JSON.
  FileSystem::WriteAllText(savePath(), R"({"coin":50,"lev)");
  events().OnCoinCollected(5);
  EXPECT_EQ(ReadSave().coin, 55);
  // The damaged text ends before any level number, so this 3 must come from the record held in
  // memory, as does the 50 behind the 55.
  EXPECT_EQ(ReadSave().levelNumber, 3);
  EXPECT_EQ(LabelText(content::names::kCoinAmount), "55");
  EXPECT_EQ(FileSystem::ReadAllText(savePath() + ".corrupt"), R"({"coin":50,"lev)");
  EXPECT_EQ(session()->GetCurrentLevel(), 3);
}

TEST_F(SessionFlowTest, WhileSavesFailANoticeSaysSoAndPlayGoesOn) {
  BootIntoLevel();
  SceneObject* canvas = world->Find("SaveNotice");
  ASSERT_NE(canvas, nullptr);
  // The bar starts hidden, so it is reached through its parent's transform, which finds inactive
  // children, where the world's Find would give null.
  Transform* bar = canvas->transform().Find("SaveNoticeBar");
  ASSERT_NE(bar, nullptr);
  SceneObject* notice = &bar->sceneObject();
  EXPECT_FALSE(notice->activeInHierarchy());
  std::filesystem::remove_all(dataFolder.path + "/Saves");
  // With a plain file under the folder's name, nothing can be created beneath that path, so each
  // write fails until the file is removed.
  FileSystem::WriteAllText(dataFolder.path + "/Saves", "a file where the save folder belongs");
  events().OnCoinCollected(5);
  Step(2);  // the frame's write fails at its end; the next frame shows it
  EXPECT_TRUE(notice->activeInHierarchy());
  EXPECT_EQ(LabelText("SaveNoticeText"), "Progress is not being saved");
  EXPECT_EQ(LabelText(content::names::kCoinAmount), "5") << "the game plays on";
  const RectTransform* exitControl = nullptr;  // shown or not
  for (const RectTransform* rect : world->FindObjectsOfType<RectTransform>(true))
    if (rect->sceneObject().name == content::names::kExitStoreButton) exitControl = rect;
  ASSERT_NE(exitControl, nullptr);
  for (const int width : {360, 1080}) {  // a small phone and the layout's own size
    world->screen().width = width;
    // Whole-number arithmetic gives heights of 640 and 1920 for the two widths, both exactly 16:9.
    world->screen().height = width * 16 / 9;
    const Rect shown = bar->sceneObject().GetComponent<RectTransform>()->screenRect();
    const Rect exit = exitControl->screenRect();
    // Comparing y ranges is enough: two rectangles cannot overlap when one begins at or above the
    // top edge of the other.
    EXPECT_TRUE(shown.y >= exit.yMax() || shown.yMax() <= exit.y)
        << "the notice leaves \"Go outside\" whole at " << width;
  }

  std::filesystem::remove(dataFolder.path + "/Saves");
  // The test removes the blocking file but does not make the folder again, so saving has to
  // recreate it. This second coin event brings the balance to 5 + 5 = 10.
  events().OnCoinCollected(5);
  Step(2);
  EXPECT_FALSE(notice->activeInHierarchy()) << "gone once a save succeeds";
  EXPECT_EQ(ReadSave().coin, 10) << "the coins collected while saves failed are kept";
}

TEST_F(SessionFlowTest, TheExitFinishesTheLevelAndItsScreenMovesOnOnce) {
  BootIntoLevel();
  int completed = 0;
  int nexts = 0;
  events().LevelCompleted.Subscribe([&](void) { ++completed; });
  events().NextClicked.Subscribe([&](void) { ++nexts; });
  // Earnings and balance are made to differ so the end screen cannot mix them up: 30 collected is
  // the achieved score, and 30 - 12 = 18 is the total.
  events().OnCoinCollected(30);
  events().OnUpgradePurchased(12);
  // Walk into the exit twice: only the first entry counts.
  SceneObject* exit = world->Find(content::names::kLevelExit);
  ASSERT_NE(exit, nullptr);
  SceneObject& customer = world->CreateObject("customer");
  // The trigger is called directly, so no physics step is involved. This object lacks the "Player"
  // tag that the walker below is given.
  exit->GetComponent<game::FinishLine>()->OnTriggerEnter(customer.AddComponent<BoxCollider>());
  EXPECT_EQ(completed, 0) << "only the player finishes the level";
  SceneObject& walker = world->CreateObject("walker");
  walker.tag = "Player";
  auto& body = walker.AddComponent<BoxCollider>();
  exit->GetComponent<game::FinishLine>()->OnTriggerEnter(body);
  exit->GetComponent<game::FinishLine>()->OnTriggerEnter(body);
  EXPECT_EQ(completed, 1);
  auto* confetti = world->FindObjectOfType<game::ConfettiHandler>();
  ASSERT_NE(confetti, nullptr);
  ASSERT_NE(confetti->leftConfetti, nullptr);
  EXPECT_TRUE(confetti->leftConfetti->isPlaying());
  EXPECT_TRUE(confetti->rightConfetti->isPlaying());

  // After the level's ending wait the screen shows the coins earned, and counts the balance.
  auto* win = world->FindObjectOfType<game::WinCanvasController>();
  ASSERT_NE(win, nullptr);
  // The six seconds beyond the configured wait leave time for the scores to finish counting up
  // before their text is read.
  StepSeconds(content->assets().settings.levelEndingWaitDuration + 6.0);
  EXPECT_EQ(LabelText("AchievedScore"), "30");
  EXPECT_EQ(LabelText("TotalScore"), "18");
  EXPECT_EQ(ReadSave().levelNumber, 1) << "the screen waits for its button";

  SceneObject* next = world->Find(content::names::kNextButton);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->GetComponent<Button>()->Click(), ClickOutcome::Clicked);
  // The first click makes the button non-interactable at once, within the same frame, so a double
  // tap cannot raise the event twice.
  EXPECT_EQ(next->GetComponent<Button>()->Click(), ClickOutcome::NotInteractable);
  // Counted before the extra raise further down, which would reach this listener too.
  EXPECT_EQ(nexts, 1);
  EXPECT_TRUE(CurtainShown(content::names::kLevelEndCurtain));
  // The session ignores a second raise while it is leaving.
  events().OnNextClicked();
  // The time covers the closing curtain, and the four frames after it cover the load and start of
  // the next level.
  StepSeconds(2.0);
  Step(4);
  EXPECT_EQ(world->scenes().activeSceneName(), "Level2");
  game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.levelNumber, 2) << "one level up, not two";
  EXPECT_EQ(saved.tutorialStage, 10);
  EXPECT_FALSE(saved.comingFromOldStage) << "the new session clears the flag and writes it";
  EXPECT_NE(AnalyticsLines().find(R"("progression01":"1","status":"Complete")"), std::string::npos);
  EXPECT_NE(AnalyticsLines().find(R"("progression01":"2","status":"Start")"), std::string::npos);
  EXPECT_EQ(LabelText(content::names::kLevelNumber), "2");
  // The flag is already false in the file while the curtain is still up: the session acts on it
  // once at its start, then clears it.
  EXPECT_TRUE(CurtainShown(content::names::kLevelStartCurtain)) << "the level was entered by finishing the last";
  StepSeconds(1.0);
  EXPECT_FALSE(CurtainShown(content::names::kLevelStartCurtain)) << "the curtain opens and goes";

  // The relaunch reads the file as the last session left it. Were the flag still set there, the
  // start curtain would play at each launch.
  Restart();
  Step(4);
  EXPECT_EQ(world->scenes().activeSceneName(), "Level2");
  EXPECT_FALSE(session()->heldRecord().comingFromOldStage);
  EXPECT_FALSE(CurtainShown(content::names::kLevelStartCurtain)) << "a relaunch does not play it again";
}

TEST_F(SessionFlowTest, ANewLevelTriggerMovesOnOnceAndOnlyForThePlayer) {
  BootIntoLevel();
  int raised = 0;
  events().NextClicked.Subscribe([&](void) { ++raised; });
  // The gate is the test's own object and is entered by direct calls, so neither physics nor the
  // level's layout plays a part.
  SceneObject& gate = world->CreateObject("gate");
  auto& newLevel = gate.AddComponent<game::NewLevel>();
  newLevel.OnTriggerEnter(world->CreateObject("customer").AddComponent<BoxCollider>());
  EXPECT_EQ(raised, 0);
  SceneObject& walker = world->CreateObject("walker");
  walker.tag = "Player";
  auto& body = walker.AddComponent<BoxCollider>();
  // Both entries fall in one frame, before a level load could take the gate away, so it is not the
  // load that stops the second raise.
  newLevel.OnTriggerEnter(body);
  newLevel.OnTriggerEnter(body);
  EXPECT_EQ(raised, 1);
}

TEST_F(SessionFlowTest, RetryReloadsTheSameUniqueLevelWithTheBalanceOfTheFile) {
  BootIntoLevel();
  events().OnCoinCollected(12);
  // Retry is raised in the same frame as the coins, before the write at the frame's end, and the
  // reloaded level must still have all 12.
  events().OnRetryClicked();
  Step(4);
  EXPECT_EQ(world->scenes().activeSceneName(), "Level1");
  EXPECT_EQ(session()->heldRecord().coin, 12);
  EXPECT_EQ(LabelText(content::names::kCoinAmount), "12");
}

TEST_F(SessionFlowTest, ASecondRetryWhileReloadingIsIgnored) {
  BootIntoLevel();
  events().OnRetryClicked();
  events().OnRetryClicked();
  // Six frames, two more than a boot needs, give a wrongly started second reload time to show in
  // the analytics.
  Step(6);
  const std::string lines = AnalyticsLines();
  size_t starts = 0;
  // The search resumes one character past the last hit, so each start line is counted once.
  for (size_t at = lines.find(R"("status":"Start")"); at != std::string::npos;
       at = lines.find(R"("status":"Start")", at + 1))
    ++starts;
  EXPECT_EQ(starts, 2u) << "one for the first load, one for the single reload";
}

TEST_F(SessionFlowTest, RemoteFrameRateAppliesOnlyWhenReadyAndAnInteger) {
  struct Case {
    const char* file;  // nullptr: configuration never read
    int32_t expected;
  };
  // "30" parses as an integer and is applied. "fast" is no number and "45.5" is no integer, so
  // both leave the 60 that also holds when nothing was loaded.
  for (const Case c : {Case{nullptr, 60}, Case{R"({"target_framerate":"30"})", 30},
                       Case{R"({"target_framerate":"fast"})", 60}, Case{R"({"target_framerate":"45.5"})", 60}}) {
    world.reset();
    Launch();
    // The configuration has to be in place before the steps below, because the session applies the
    // frame rate as it starts. A fresh world for each case keeps one result from leaking into the
    // next.
    if (c.file) {
      const std::string path = dataFolder.path + "/remote.json";
      FileSystem::WriteAllText(path, c.file);
      world->system<Services>().remoteConfig().Load(path);
    }
    Step(4);
    EXPECT_EQ(world->time().targetFrameRate(), c.expected) << (c.file ? c.file : "not ready");
  }
}

TEST_F(SessionFlowTest, ALevelOpenedWithoutTheBootSceneMakesItsOwnBootObject) {
  world = std::make_unique<World>(5);
  // The world is assembled by hand, since Launch would enter through the boot scene. The data path
  // is set before the load so that the save lands in this test's folder.
  world->application().persistentDataPath = dataFolder.path;
  world->scenes().SetBuildList(content->BuildList());
  world->scenes().LoadSceneAsync(3);  // Level2 directly
  Step(4);
  EXPECT_EQ(world->scenes().activeSceneName(), "Level2") << "the made boot object must not load a level itself";
  EXPECT_NE(world->FindObjectOfType<game::PersistentManagerRoot>(), nullptr);
  EXPECT_NE(world->FindObjectOfType<InputDispatcher>(), nullptr);
  // Opening Level2 directly does not advance the record: the new save still says level 1, as
  // finishing a level is what raises the number.
  EXPECT_EQ(ReadSave().levelNumber, 1);
}

}  // namespace
