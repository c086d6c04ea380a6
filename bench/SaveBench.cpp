// One save write-through (SaveTheData of a changed record: the check that the file is
// still what this save system left, the record serialised, an exclusive temporary file
// written and stamped, renamed over the save) against its floor: the same system calls
// done plainly, on the bytes of the same record serialised once (stat, exclusive
// temporary file, write, fstat, close, rename). Both are measured side by side in
// shuffled repetitions, on tmpfs and on disk (or in the folders named).
//   save_bench [FOLDER...] [--benchmark_...]   (default folders: /dev/shm and the current one)

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "SideBySide.h"
#include "engine/core/DebugLog.h"
#include "game/core/SaveSystem.h"

namespace {

namespace fs = std::filesystem;

game::SaveData PlayedRecord() {
  game::SaveData d;
  d.coin = 12345;
  d.levelNumber = 7;
  d.lastPlayedUniqueLevel = 3;
  d.strawberryLevel = 2;
  d.lemonadeLevel = 4;
  d.totalFruitCollected = {120, 340, 56};
  d.totalFruitJuiceSold = {100, 300, 50};
  d.zonesOpened[0] = d.zonesOpened[1] = d.zonesOpened[5] = true;
  d.paidMoneyForZones[6] = 450;
  d.totalCustomerCame = 990;
  d.totalMoneyMade = 50000;
  d.customerSlotsCount = 3;
  d.workerCount = 2;
  d.playTime = 1234.5f;
  d.tutorialStage = 13;
  d.furniturePurchased = {game::FurnitureType::Cat, game::FurnitureType::Table};
  return d;
}

void Ours(benchmark::State& state, const std::string& dataDir) {
  engine::DebugLog log;
  game::SaveSystem saves(dataDir, log);
  game::SaveData record = PlayedRecord();
  for (auto _ : state) {
    record.coin += 1;
    if (saves.SaveTheData(record) != game::SaveResult::Saved) {
      state.SkipWithError(("save failed: " + saves.firstFailure()).c_str());
      break;
    }
  }
}

// What the write-through cannot do without, as plainly as it can be done.
void Floor(benchmark::State& state, const std::string& folder) {
  const std::string file = folder + "/app_data.dat";
  const std::string temporary = file + ".tmp";
  const std::string bytes = PlayedRecord().ToJson();
  for (auto _ : state) {
    struct stat before {};
    ::stat(file.c_str(), &before);  // is the file still the one written last?
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    struct stat after {};
    const bool stamped = written && ::fstat(fd, &after) == 0;
    if (fd >= 0) ::close(fd);
    if (!stamped || ::rename(temporary.c_str(), file.c_str()) != 0) {
      state.SkipWithError(("floor failed in " + folder).c_str());
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Folders are the plain arguments; everything else goes to Google Benchmark, which
  // turns down what it does not know.
  std::vector<std::string> folders;
  std::vector<char*> args{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with("-"))
      args.push_back(argv[i]);
    else
      folders.emplace_back(argv[i]);
  }
  if (folders.empty()) folders = {"/dev/shm", fs::current_path().string()};

  std::vector<std::string> made;
  for (const std::string& folder : folders) {
    const std::string dataDir = folder + "/juicestand-save-bench-" + std::to_string(::getpid());
    std::error_code error;
    fs::remove_all(dataDir, error);
    if (!fs::create_directories(dataDir + "/floor", error)) {
      std::fprintf(stderr, "save_bench: cannot make %s/floor: %s\n", dataDir.c_str(), error.message().c_str());
      return 1;
    }
    made.push_back(dataDir);
    bench::AddPair(
        "save write-through, " + folder, [dataDir](benchmark::State& state) { Ours(state, dataDir); },
        [dataDir](benchmark::State& state) { Floor(state, dataDir + "/floor"); }, {.maxRatio = 1.15});
  }
  const int status = bench::SideBySideMain(static_cast<int>(args.size()), args.data());
  for (const std::string& dataDir : made) {
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }
  return status;
}
