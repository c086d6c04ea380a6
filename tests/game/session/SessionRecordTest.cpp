// What the level session writes into the save file beyond coins: zones, money
// paid into zones, the tutorial stage, play time, the end of a level, and the
// syncs on losing focus, pausing and quitting.

#include <filesystem>
#include <string>

#include "game/core/EventManager.h"
#include "game/core/FinishLine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/WinCanvasController.h"
#include "game/session/SessionManager.h"
#include "support/GameFixture.h"

using namespace engine;
using testing_support::GameFixture;

namespace {

class SessionRecordTest : public GameFixture {
 protected:
  void BootIntoLevel() {
    Launch();
    // Some tests here provoke errors on purpose. Turning off the echo keeps them out of the test
    // output, while the log still records them for the Contains checks.
    world->log().SetEchoToStderr(false);
    Step(4);
    ASSERT_NE(session(), nullptr);
  }
  game::SessionManager* session() { return world->FindObjectOfType<game::SessionManager>(); }
  // Another writer changes the file: the game holds the one record and writes it over.
  void ChangeFileBehindTheSession() {
    game::SaveData other = ReadSave();
    // The tests here never change this field through the game, so finding 0 again later proves
    // that the file was overwritten from the held record.
    other.totalTrashedFruit = 9;
    WriteSave(other);
  }
};

TEST_F(SessionRecordTest, ZoneProgressAndTheTutorialStageAreWrittenOverWhateverTheFileHolds) {
  BootIntoLevel();
  ChangeFileBehindTheSession();
  std::array<bool, game::kSavedZoneCount> zones{};
  zones[0] = zones[3] = true;
  session()->ZoneUnlocked(zones);
  EXPECT_EQ(ReadSave().zonesOpened, zones);
  session()->SavePaidMoneyForZone(3, 250);
  EXPECT_EQ(ReadSave().paidMoneyForZones[3], 250);
  session()->SaveTutorialStage(4);
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.tutorialStage, 4);
  // The zones were written two saves earlier and are still there: a later change to one field does
  // not drop the others.
  EXPECT_EQ(saved.zonesOpened, zones);
  EXPECT_EQ(saved.totalTrashedFruit, 0) << "the file holds the game's record, not the other writer's";
}

TEST_F(SessionRecordTest, MoneyForAZoneOutsideTheSavedZonesIsRefusedAndWritesNothing) {
  BootIntoLevel();
  // These are the two nearest values outside the valid range, which runs from 0 to kSavedZoneCount
  // - 1.
  for (const int32_t zone : {-1, static_cast<int32_t>(game::kSavedZoneCount)}) {
    // Cleared on each turn, so the message from the first zone cannot satisfy the check for the
    // second.
    world->log().Clear();
    const std::string before = FileSystem::ReadAllText(savePath()).value_or("");
    session()->SavePaidMoneyForZone(zone, 100);
    EXPECT_EQ(FileSystem::ReadAllText(savePath()).value_or(""), before) << "zone " << zone;
    EXPECT_TRUE(world->log().Contains("out of range")) << "zone " << zone;
  }
}

TEST_F(SessionRecordTest, TheCurrentLevelIsTheOneTheGameHoldsWithoutReadingTheFile) {
  game::SaveData start;
  start.levelNumber = 2;
  WriteSave(start);
  BootIntoLevel();
  std::filesystem::remove(savePath());
  game::SaveData other = start;
  other.levelNumber = 7;
  WriteSave(other);
  // Reading the file at this point would give 7.
  EXPECT_EQ(session()->GetCurrentLevel(), 2);
}

TEST_F(SessionRecordTest, FocusWritesThePlayTimeOfEarlierSessionsPlusTheTimeSinceStartup) {
  game::SaveData earlier;
  earlier.playTime = 100.0f;
  WriteSave(earlier);
  BootIntoLevel();
  EXPECT_EQ(session()->initialPlayTime(), 100.0f);
  double wall = 0.0;
  world->time().SetRealtimeSource([&wall] { return wall; });
  // Read after the test's own clock has taken over at 0, so moving that clock to 45 adds exactly
  // 45 s to this value.
  const float sinceStartup = world->time().realtimeSinceStartup();
  wall = 45.0;  // the window sat paused: no frames ran
  world->SendApplicationFocus(false);
  EXPECT_NEAR(ReadSave().playTime, 100.0f + sinceStartup + 45.0f, 1e-3f);
  // The 145 is the 100 from earlier sessions plus the 45 s jump. Asking for the play time gives
  // the same sum as the one just written.
  EXPECT_NEAR(session()->GetCurrentPlayTime(), 145.0f + sinceStartup, 1e-3f);
}

TEST_F(SessionRecordTest, CrossingTheFinishLineEndsTheLevelOnceWithTheRecordWritten) {
  BootIntoLevel();
  int completed = 0;
  world->system<game::EventManager>().LevelCompleted.Subscribe([&] { ++completed; });
  auto& finish = world->CreateObject("finish").AddComponent<game::FinishLine>();
  StepSeconds(8.0);  // the store settles first: its customers seated and their orders taken
  // With the old file gone, a file that exists after the crossing can only come from a new write.
  std::filesystem::remove(savePath());
  const size_t routines = world->routines().liveCount();
  finish.OnLevelFinishCrossed();
  EXPECT_EQ(completed, 1);
  // Saving is finished here without a Step. If the world moved on first, other routines could
  // begin or end and upset the count of exactly one more below.
  EndFrameSaving();
  EXPECT_TRUE(std::filesystem::exists(savePath())) << "the held record is written with the frame";
  EXPECT_EQ(world->routines().liveCount(), routines + 1) << "then the session waits out the level ending";
  StepSeconds(2.0);
  auto* screen = world->FindObjectOfType<game::WinCanvasController>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->winCanvasGroup->interactable) << "after the wait the level-complete screen shows";
}

TEST_F(SessionRecordTest, LosingFocusPausingAndQuittingSyncTheSaveFile) {
  struct Case {
    const char* name;
    void (*send)(World&);
    // Writing and syncing are separate matters: regaining focus writes the play time too, yet only
    // losing focus, pausing and quitting are expected to sync.
    bool syncs;
  };
  const Case cases[] = {
      {"focus lost", [](World& w) { w.SendApplicationFocus(false); }, true},
      {"focus gained", [](World& w) { w.SendApplicationFocus(true); }, false},
      {"paused", [](World& w) { w.SendApplicationPause(true); }, true},
      {"resumed", [](World& w) { w.SendApplicationPause(false); }, false},
      {"quit", [](World& w) { w.SendApplicationQuit(); }, true},
  };
  BootIntoLevel();
  for (const Case& c : cases) {
    // A plain file where the save folder belongs: nothing can be written or synced, so a sync shows in the log.
    std::filesystem::remove_all(dataFolder.path + "/Saves");
    FileSystem::WriteAllText(dataFolder.path + "/Saves", "in the way");
    // Cleared after the blocking file is in place and just before the event, so a sync message
    // found below belongs to this case.
    world->log().Clear();
    c.send(*world);
    EXPECT_EQ(world->log().Contains("cannot sync"), c.syncs) << c.name;
  }
}

}  // namespace
