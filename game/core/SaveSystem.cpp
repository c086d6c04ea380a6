#include "game/core/SaveSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/DebugLog.h"
#include "engine/core/FileSystem.h"

namespace game {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Writes all of text to a new file at path; the file is removed again on failure.
bool WriteNewFile(const std::string& path, const std::string& text, std::string& why) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = "cannot create " + path + ": " + ErrnoText();
    return false;
  }
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = "cannot write " + path + ": " + ErrnoText();
      ::close(fd);
      ::unlink(path.c_str());
      return false;
    }
    written += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) {
    why = "cannot write " + path + ": " + ErrnoText();
    ::unlink(path.c_str());
    return false;
  }
  return true;
}

bool SyncPath(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

}  // namespace

SaveSystem::SaveSystem(const std::string& persistentDataPath, engine::DebugLog& log)
    : SAVE_FOLDER(persistentDataPath + "/Saves/"), SAVE_FILE("/app_data.dat"), _log(log) {
  if (!engine::FileSystem::CreateDirectories(SAVE_FOLDER))
    _log.LogError("Cannot create the save folder " + SAVE_FOLDER + "; progress will not be kept");
  _data = LoadOrCreateSaveData();
}

std::optional<SaveData> SaveSystem::LoadSaveData() {
  const std::string path = savePath();
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  const auto text = engine::FileSystem::ReadAllText(path);
  if (!text) {
    SetAside("cannot be read");
    return std::nullopt;
  }
  SaveTextReading reading = SaveData::FromJson(*text);
  if (reading.outcome == SaveTextOutcome::Unreadable) {
    SetAside("is not a save record");
    return std::nullopt;
  }
  if (reading.outcome == SaveTextOutcome::Repaired) {
    std::string line = "Save file " + path + " repaired:";
    for (const std::string& repair : reading.repairs) line += " " + repair + ";";
    _log.LogWarning(line);
  }
  return std::move(reading.data);
}

SaveData SaveSystem::LoadOrCreateSaveData() {
  if (auto data = LoadSaveData()) return std::move(*data);
  SaveData fresh;
  SaveTheData(fresh);
  return fresh;
}

SaveResult SaveSystem::SaveTheData(const SaveData& dataToSaveData) {
  // The folder may have been removed under a running game; a write recreates it.
  if (!engine::FileSystem::CreateDirectories(SAVE_FOLDER)) {
    _log.LogError("Save failed: cannot create " + SAVE_FOLDER);
    return SaveResult::Failed;
  }
  std::string why;
  if (!WriteNewFile(temporaryPath(), dataToSaveData.ToJson(), why)) {
    _log.LogError("Save failed: " + why);
    return SaveResult::Failed;
  }
  if (::rename(temporaryPath().c_str(), savePath().c_str()) != 0) {
    _log.LogError("Save failed: cannot replace " + savePath() + ": " + ErrnoText());
    ::unlink(temporaryPath().c_str());
    return SaveResult::Failed;
  }
  return SaveResult::Saved;
}

SyncResult SaveSystem::Sync() {
  const bool file = SyncPath(savePath(), O_RDONLY);
  const bool folder = SyncPath(SAVE_FOLDER, O_RDONLY | O_DIRECTORY);
  if (file && folder) return SyncResult::Synced;
  _log.LogError("Cannot sync the save file " + savePath() + ": " + ErrnoText());
  return SyncResult::Failed;
}

std::string SaveSystem::nextCorruptPath() const {
  const std::string base = savePath() + ".corrupt";
  std::error_code ec;
  if (!fs::exists(base, ec)) return base;
  for (int32_t n = 1;; ++n) {
    const std::string candidate = base + "." + std::to_string(n);
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

void SaveSystem::SetAside(const std::string& why) {
  const std::string aside = nextCorruptPath();
  std::error_code ec;
  fs::rename(savePath(), aside, ec);
  if (ec) {
    _log.LogError("Save file " + savePath() + " " + why + " and cannot be kept aside as " + aside + ": " +
                  ec.message());
    return;
  }
  _log.LogWarning("Save file " + savePath() + " " + why + "; kept it as " + aside + " and started a fresh record");
}

std::optional<LevelSequenceData> SaveSystem::LoadLevelSequence(const std::string& levelSequenceFile) {
  const auto text = engine::FileSystem::ReadAllText(levelSequenceFile);
  if (!text) {
    _log.LogWarning("Level Sequence not found");
    return std::nullopt;
  }
  auto sequence = LevelSequenceData::FromJson(*text);
  bool usable = sequence && sequence->levelSequence.size() >= 2;
  if (usable)
    for (int32_t level : sequence->levelSequence) usable = usable && level >= 1;
  if (!usable) {
    _log.LogWarning("Level sequence " + levelSequenceFile +
                    " is not a list of at least two level numbers from 1 up; it is ignored");
    return std::nullopt;
  }
  return sequence;
}

}  // namespace game
