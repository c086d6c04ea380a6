// One save write-through (re-read the record, change it, serialise it, write a
// temporary file, rename it over the save) against its floor: the bare read of the
// same file, a temporary write of the same bytes and the rename, with nothing else.
// Both run in one process, interleaved in shuffled blocks, on tmpfs and on disk; the
// table gives the median time of each and their ratio.
//   save_bench [--blocks N] [--writes N] [FOLDER...]   (default: /dev/shm and the build folder)

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/DebugLog.h"
#include "game/core/SaveSystem.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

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

// What the write-through cannot do without: read the file, write the bytes to a temporary file, rename it.
void BareReadWriteRename(const std::string& file, const std::string& temporary, std::string& buffer) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ssize_t got = 0;
  for (ssize_t n; (n = ::read(fd, buffer.data() + got, buffer.size() - static_cast<size_t>(got))) > 0;) got += n;
  ::close(fd);
  fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (::write(fd, buffer.data(), static_cast<size_t>(got)) != got) std::perror("write");
  ::close(fd);
  if (::rename(temporary.c_str(), file.c_str()) != 0) std::perror("rename");
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Row {
  std::string where;
  size_t bytes = 0;
  double ours = 0;   // microseconds per write-through
  double floor = 0;  // microseconds per bare read + write + rename
};

Row Measure(const std::string& folder, int blocks, int writes) {
  const std::string dataDir = folder + "/juicestand-save-bench-" + std::to_string(::getpid());
  fs::remove_all(dataDir);
  engine::DebugLog log;
  Row row;
  row.where = folder;
  std::vector<double> ours, floor;
  {
    game::SaveSystem saves(dataDir, log);
    saves.SaveTheData(PlayedRecord());
    const std::string floorFile = dataDir + "/floor.dat";
    const std::string floorTemporary = floorFile + ".tmp";
    const std::string bytes = PlayedRecord().ToJson();
    row.bytes = bytes.size();
    {
      const int fd = ::open(floorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::perror("write");
      ::close(fd);
    }
    std::string buffer(4096, '\0');
    std::mt19937 random(7);
    std::vector<int> order;
    for (int b = 0; b < blocks; ++b) order.insert(order.end(), {0, 1});
    for (int warm = 0; warm < writes; ++warm) BareReadWriteRename(floorFile, floorTemporary, buffer);
    std::shuffle(order.begin(), order.end(), random);
    for (const int which : order) {
      const auto start = Clock::now();
      if (which == 0) {
        for (int i = 0; i < writes; ++i) {
          game::SaveData record = *saves.LoadSaveData();
          record.coin += 1;
          saves.SaveTheData(record);
        }
      } else {
        for (int i = 0; i < writes; ++i) BareReadWriteRename(floorFile, floorTemporary, buffer);
      }
      const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / writes;
      (which == 0 ? ours : floor).push_back(us);
    }
    if (!saves.isKeepingProgress()) std::fprintf(stderr, "save failed: %s\n", saves.firstFailure().c_str());
  }
  fs::remove_all(dataDir);
  row.ours = Median(ours);
  row.floor = Median(floor);
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  int blocks = 11;
  int writes = 2000;
  std::vector<std::string> folders;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--blocks" && i + 1 < argc)
      blocks = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--writes" && i + 1 < argc)
      writes = std::max(1, std::atoi(argv[++i]));
    else
      folders.push_back(arg);
  }
  if (folders.empty()) folders = {"/dev/shm", fs::current_path().string()};

  std::printf("save write-through against the bare read + temporary write + rename of the same bytes\n");
  std::printf("(medians of %d shuffled blocks of %d writes each; goal: ratio at most 1.25)\n\n", blocks, writes);
  std::printf("%-40s %7s %12s %12s %7s\n", "folder", "bytes", "ours (us)", "floor (us)", "ratio");
  for (const std::string& folder : folders) {
    const Row row = Measure(folder, blocks, writes);
    std::printf("%-40s %7zu %12.2f %12.2f %7.2f\n", row.where.c_str(), row.bytes, row.ours, row.floor,
                row.ours / row.floor);
  }
  return 0;
}
