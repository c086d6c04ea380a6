// A game killed at random moments while it saves, a few hundred times over: the
// temporary-file-and-rename writes must leave, every time, a save that reads, holds
// a record no older than the last write that finished, and a folder that the next
// start leaves with no temporary file in it. And a level killed while the player pays
// into zones and buys upgrades and furniture never loses a coin: what moves from the
// balance into a zone or a purchase reaches the file in the same write.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <map>
#include <numeric>

#include "engine/core/DebugLog.h"
#include "engine/core/FileSystem.h"
#include "engine/ui/Button.h"
#include "game/session/PersistentManagerRoot.h"
#include "game/core/SaveSystem.h"
#include "game/economy/BuyingFurniture.h"
#include "game/economy/Furniture.h"
#include "game/economy/UpgradeManager.h"
#include "support/AdjustedLevel.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// What a child killed with SIGKILL left: how it ended, and every value it reported
// through its pipe before it died.
template <class T>
struct KilledChild {
  bool waited = false;
  int status = 0;
  std::vector<T> reported;
};

// Runs work(pipe) in a child process, which writes values of T to the pipe and never
// returns; kills it after `pause` and collects what it wrote.
template <class T, class Work>
KilledChild<T> KillAfter(std::chrono::microseconds pause, Work work) {
  KilledChild<T> ended;
  int reports[2];
  if (::pipe(reports) != 0) return ended;
  const pid_t child = ::fork();
  if (child < 0) return ended;
  if (child == 0) {
    ::close(reports[0]);
    work(reports[1]);
  }
  ::close(reports[1]);
  std::this_thread::sleep_for(pause);
  ::kill(child, SIGKILL);
  ended.waited = ::waitpid(child, &ended.status, 0) == child;
  for (T value{}; ::read(reports[0], &value, sizeof value) == sizeof value;) ended.reported.push_back(value);
  ::close(reports[0]);
  return ended;
}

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
    const KilledChild<int32_t> ended = KillAfter<int32_t>(std::chrono::microseconds(pause(random)),
                                                          [&](int reports) { SaveForever(folder.path, reports); });
    ASSERT_TRUE(ended.waited);
    ASSERT_TRUE(WIFSIGNALED(ended.status)) << "the saving child stopped by itself with " << WEXITSTATUS(ended.status);
    if (!ended.reported.empty()) lastFinished = ended.reported.back();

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

// The first level with a large balance: every frame the player pays into the next
// closed zone, and every few frames buys what the store and the furniture shop offer.
class SpendingKill : public testing_support::AdjustedLevel {
 protected:
  std::map<game::FurnitureType, int64_t> furnitureCost;

  void SetUp() override {
    AdjustedLevel::SetUp();
    game::SaveData rich;
    rich.coin = 60000;
    BootWith(rich);
    for (game::Furniture* piece : world->FindObjectsOfType<game::Furniture>(true))
      furnitureCost[piece->GetFurnitureType()] = piece->GetCost();
  }

  // Coins in hand plus every coin that went into a zone, an upgrade or a piece of furniture.
  int64_t Worth(const game::SaveData& record) const {
    int64_t worth = int64_t{record.coin} + record.totalMoneySpend;
    worth = std::accumulate(record.paidMoneyForZones.begin(), record.paidMoneyForZones.end(), worth);
    for (game::FurnitureType piece : record.furniturePurchased) worth += furnitureCost.at(piece);
    return worth;
  }

  void SpendOneFrame(int frame) {
    game::ExplorationManager& zones = *manager();
    for (game::NewTree* point : zones.lockedZones) {
      if (point->isUnlocked()) continue;
      if (!point->stillPaying) point->OnZoneTriggered(nullptr);
      break;
    }
    if (frame % 7 == 0) {
      game::UpgradeManager& store = *world->FindObjectOfType<game::UpgradeManager>();
      using Buy = void (*)(game::UpgradeManager&);
      using Kind = game::UpgradeManager::Kind;
      struct Offer {
        Kind kind;
        Buy buy;
      };
      static const Offer offers[] = {
          {Kind::Lemonade, [](game::UpgradeManager& m) { m.BuyLemonadeLevelUpgrade(false); }},
          {Kind::CustomerSlots, [](game::UpgradeManager& m) { m.BuyCustomerUpgrade(false); }},
          {Kind::Workers, [](game::UpgradeManager& m) { m.BuyWorker(false); }},
          {Kind::Speed, [](game::UpgradeManager& m) { m.BuyPlayerUpgrade(); }},
          {Kind::Stack, [](game::UpgradeManager& m) { m.BuyStackUpgrade(); }},
      };
      const Offer& offer = offers[static_cast<size_t>(frame / 7) % std::size(offers)];
      if (store.CanBuyWithCoins(offer.kind)) offer.buy(store);
      for (game::BuyingFurniture* row : world->FindObjectsOfType<game::BuyingFurniture>(true))
        if (!row->_free && row->_button && row->_button->sceneObject().activeSelf()) {
          row->Buy();
          break;
        }
    }
    Step();
  }

  // In the child: spends frame after frame, and after each frame tells the parent what
  // the record that the frame left is worth.
  [[noreturn]] void SpendForever(int finishedPipe) {
    game::SaveSystem& saves = world->FindObjectOfType<game::PersistentManagerRoot>()->GetSaveSystem();
    for (int frame = 0;; ++frame) {
      SpendOneFrame(frame);
      const int64_t worth = Worth(saves.Record());  // as the frame's end wrote it
      if (::write(finishedPipe, &worth, sizeof worth) != sizeof worth) _exit(4);
    }
  }
};

TEST_F(SpendingKill, ALevelKilledWhilePayingIntoZonesAndBuyingNeverLosesACoin) {
  // Each child starts from this very state: the level as booted, and its file.
  const int64_t start = Worth(ReadSave());
  const std::string booted = engine::FileSystem::ReadAllText(savePath()).value_or("");
  std::mt19937 random(20261225);
  int frames = 0;
  int whileSpending = 0;
  for (int kill = 0; kill < 60; ++kill) {
    const KilledChild<int64_t> ended =
        KillAfter<int64_t>(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 150000)(random)),
                           [this](int reports) { SpendForever(reports); });
    ASSERT_TRUE(ended.waited);
    ASSERT_TRUE(WIFSIGNALED(ended.status)) << "the spending child stopped by itself with " << WEXITSTATUS(ended.status);
    const int64_t lastFinished = ended.reported.empty() ? start : ended.reported.back();
    const int finished = static_cast<int>(ended.reported.size());
    frames = std::max(frames, finished);

    const auto text = engine::FileSystem::ReadAllText(savePath());
    ASSERT_TRUE(text) << "kill " << kill;
    const game::SaveTextReading reading = game::SaveData::FromJson(*text);
    ASSERT_EQ(reading.outcome, game::SaveTextOutcome::Intact) << "kill " << kill << ": " << *text;
    ASSERT_GE(Worth(reading.data), lastFinished)
        << "kill " << kill << " after " << finished << " frames: coins were lost from what the last frame left";
    ASSERT_GE(Worth(reading.data), start) << "kill " << kill;
    whileSpending +=
        reading.data.coin != 60000 &&
        !std::all_of(reading.data.zonesOpened.begin(), reading.data.zonesOpened.end(), [](bool o) { return o; });
    engine::FileSystem::WriteAllText(savePath(), booted);
  }
  RecordProperty("longestChildFrames", frames);
  RecordProperty("killsWhileSpending", whileSpending);
}

}  // namespace
