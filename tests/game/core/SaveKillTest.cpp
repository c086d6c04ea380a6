// A game killed at random moments while it saves, a few hundred times over: the
// temporary-file-and-rename writes must leave, every time, a save that reads, holds
// a record no older than the last write that finished, and a folder that the next
// start leaves with no temporary file in it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/DebugLog.h"
#include "engine/core/FileSystem.h"
#include "game/core/SaveSystem.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// In the child: saves a record with one more coin, again and again, and after each
// finished write tells the parent its coin count.
[[noreturn]] void SaveForever(const std::string& dataFolder, int finishedPipe) {
  engine::DebugLog log;
  game::SaveSystem saves(dataFolder, log);
  game::SaveData record = saves.Data();
  for (;;) {
    record.coin += 1;
    record.playTime += 0.25f;
    record.furniturePurchased.assign(static_cast<size_t>(record.coin % 7), game::FurnitureType::Cat);
    if (saves.SaveTheData(record) != game::SaveResult::Saved) _exit(3);
    const int32_t finished = record.coin;
    if (::write(finishedPipe, &finished, sizeof finished) != sizeof finished) _exit(4);
  }
}

TEST(SaveKill, AGameKilledAtRandomMomentsWhileSavingNeverLosesAFinishedWrite) {
  testing_support::TempFolder folder;
  const std::string save = folder.path + "/Saves//app_data.dat";
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> pause(0, 6000);  // microseconds of saving before the kill
  int32_t lastFinished = 0;
  int leftTemporary = 0;
  {
    engine::DebugLog log;
    game::SaveSystem firstRun(folder.path, log);  // the save every kill below starts from
  }
  for (int kill = 0; kill < 300; ++kill) {
    int finishedPipe[2];
    ASSERT_EQ(::pipe(finishedPipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(finishedPipe[0]);
      SaveForever(folder.path, finishedPipe[1]);
    }
    ::close(finishedPipe[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself with " << WEXITSTATUS(status);
    for (int32_t finished = 0; ::read(finishedPipe[0], &finished, sizeof finished) == sizeof finished;)
      lastFinished = finished;
    ::close(finishedPipe[0]);

    const auto text = engine::FileSystem::ReadAllText(save);
    ASSERT_TRUE(text) << "kill " << kill;
    const game::SaveTextReading reading = game::SaveData::FromJson(*text);
    ASSERT_EQ(reading.outcome, game::SaveTextOutcome::Intact) << "kill " << kill << ": " << *text;
    ASSERT_GE(reading.data.coin, lastFinished) << "kill " << kill;
    lastFinished = reading.data.coin;

    for (const auto& entry : fs::directory_iterator(folder.path + "/Saves"))
      leftTemporary += entry.path().filename() != "app_data.dat";
    {
      engine::DebugLog log;
      game::SaveSystem next(folder.path, log);
      ASSERT_EQ(next.Data(), reading.data);
    }
    for (const auto& entry : fs::directory_iterator(folder.path + "/Saves"))
      ASSERT_EQ(entry.path().filename(), "app_data.dat") << "kill " << kill;
  }
  RecordProperty("killsThatLeftATemporaryFile", leftTemporary);
  RecordProperty("coinsSaved", lastFinished);
}

}  // namespace
