/*
 * Gathers the debug log and the service logs, renames those over the budget and returns the paths
 * they had before.
 */
#include "app/web/LogBudget.h"

#include <filesystem>

#include "app/DataPaths.h"

namespace app {

namespace {

bool MoveAsideWhenLarge(const std::filesystem::path& path, std::uintmax_t budget) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A log that does not exist yet gives an error and is passed over; one of exactly the budget
  // stays.
  if (error || size <= budget) return false;
  std::filesystem::rename(path, path.string() + ".1", error);
  return !error;
}

}  // namespace

std::vector<std::string> KeepLogsInBudget(const std::string& dataDir, std::uintmax_t budget) {
  std::vector<std::filesystem::path> logs{DebugLogPath(dataDir)};
  std::error_code error;
  // Paths are gathered before renaming, so the folder does not change while it is listed.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir + "/services", error))
    if (entry.path().extension() == ".jsonl") logs.push_back(entry.path());
  std::vector<std::string> moved;
  for (const auto& log : logs)
    if (MoveAsideWhenLarge(log, budget)) moved.push_back(log.string());
  return moved;
}

}  // namespace app
