#include "game/core/SaveSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/DebugLog.h"

namespace game {

namespace fs = std::filesystem;
using engine::FileSystem::FileStamp;

namespace {

constexpr const char* kSaveFolder = "/Saves/";
constexpr const char* kSaveFile = "/app_data.dat";

std::string ErrnoText(int error) { return std::strerror(error); }

// Writes all of text to the open file and takes its stamp; false (with the cause) on failure.
bool WriteAndStamp(int fd, const std::string& text, FileStamp& stamp, std::string& why) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = n < 0 ? ErrnoText(errno) : "nothing written";
      return false;
    }
    written += static_cast<size_t>(n);
  }
  const auto taken = engine::FileSystem::StampOfOpenFile(fd);
  if (!taken) {
    why = ErrnoText(errno);
    return false;
  }
  stamp = *taken;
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
    : SAVE_FOLDER(persistentDataPath + kSaveFolder),
      SAVE_FILE(kSaveFile),
      _savePath(SAVE_FOLDER + SAVE_FILE),
      _log(log),
      _pid(::getpid()),
      _temporary(TemporaryName(0)) {
  if (!engine::FileSystem::CreateDirectories(SAVE_FOLDER)) Failed("cannot create the save folder " + SAVE_FOLDER);
  RemoveStaleTemporaries();
  std::string why;
  switch (ReadRecord(_data, why)) {
    case FileState::Record:
      break;
    case FileState::CannotRead:
      _blocked = true;
      Failed("the save file " + savePath() + " cannot be read (" + why + "); it is left as it is");
      break;
    case FileState::Absent:
    case FileState::SetAside:
      _data = SaveData();
      SaveTheData(_data);
      break;
  }
}

SaveSystem::~SaveSystem() { Flush(); }

std::string SaveSystem::SaveFilePath(const std::string& persistentDataPath) {
  return persistentDataPath + kSaveFolder + kSaveFile;
}

std::optional<std::string> SaveSystem::CheckReadable(const std::string& persistentDataPath) {
  const std::string path = SaveFilePath(persistentDataPath);
  const auto file = engine::FileSystem::ReadFile(path, kMaxSaveBytes);
  if (file.status != engine::FileSystem::ReadStatus::Failed) return std::nullopt;
  return "cannot read the save file " + path + ": " + file.error;
}

SaveSystem::FileState SaveSystem::ReadRecord(SaveData& out, std::string& why) {
  if (_dirty) {
    // Newer than the file: it is written at the end of the frame.
    out = _data;
    return FileState::Record;
  }
  const std::string& path = savePath();
  if (_last && _known) {
    // The file this save system last read or wrote, untouched since: no need to parse it again.
    if (const auto now = engine::FileSystem::StampOf(path); now && *now == *_known) {
      out = *_last;
      return FileState::Record;
    }
  }
  _known.reset();
  engine::FileSystem::FileReading file = engine::FileSystem::ReadFile(path, kMaxSaveBytes);
  switch (file.status) {
    case engine::FileSystem::ReadStatus::Missing:
      return FileState::Absent;
    case engine::FileSystem::ReadStatus::Failed:
      why = file.error;
      _log.LogError("Save file " + path + " cannot be read: " + why);
      return FileState::CannotRead;
    case engine::FileSystem::ReadStatus::TooLarge:
      SetAside(file.error + ", too large for a save record");
      return FileState::SetAside;
    case engine::FileSystem::ReadStatus::Read:
      break;
  }
  SaveTextReading reading = SaveData::FromJson(file.text);
  if (reading.outcome == SaveTextOutcome::Unreadable) {
    SetAside("is not a save record");
    return FileState::SetAside;
  }
  out = std::move(reading.data);
  if (reading.outcome == SaveTextOutcome::Intact) {
    _last = out;
    _known = file.stamp;
    return FileState::Record;
  }
  std::string line = "Save file " + path + " repaired:";
  for (const std::string& repair : reading.repairs) line += " " + repair + ";";
  _log.LogWarning(line);
  // Written back once, so that the repair is not made (and reported) again on every
  // re-read; a value that the file held is first kept aside with the original.
  _last = out;
  if (!reading.replacedValues || KeepCopyAside(file.text)) SaveTheData(out);
  return FileState::Record;
}

std::optional<SaveData> SaveSystem::LoadSaveData() {
  SaveData data;
  std::string why;
  if (ReadRecord(data, why) != FileState::Record) return std::nullopt;
  return data;
}

SaveData SaveSystem::LoadOrCreateSaveData() {
  SaveData data;
  std::string why;
  const FileState state = ReadRecord(data, why);
  if (state == FileState::Record) return data;
  SaveData record = _last ? *_last : SaveData();
  // A file that cannot be read now is left alone; the caller's next write replaces it.
  if (state != FileState::CannotRead) SaveTheData(record);
  return record;
}

SaveResult SaveSystem::SaveTheData(const SaveData& dataToSaveData) {
  _dirty = false;
  if (&dataToSaveData != &_data) _data = dataToSaveData;
  if (_blocked) {
    Failed("the save file " + savePath() + " could not be read at start; it is not written over");
    return SaveResult::Failed;
  }
  SetAsideWhatIsNoRecord();
  std::string why;
  FileStamp stamp;
  if (!WriteReplacing(savePath(), dataToSaveData.ToJson(), why, &stamp)) {
    // The file is as it was, and this record is newer: a re-read of the unchanged
    // file gives this record, so progress made while writes fail is not undone.
    _last = dataToSaveData;
    Failed(why);
    return SaveResult::Failed;
  }
  _last = dataToSaveData;
  _known = stamp;
  ++_writes;
  if (!_currentFailure.empty()) _log.Log("Saving works again: " + savePath());
  _currentFailure.clear();
  return SaveResult::Saved;
}

void SaveSystem::SaveAtFrameEnd(const SaveData& dataToSaveData) {
  if (&dataToSaveData != &_data) _data = dataToSaveData;
  _dirty = true;
}

SaveResult SaveSystem::Flush() {
  if (!_dirty) return isKeepingProgress() ? SaveResult::Saved : SaveResult::Failed;
  return SaveTheData(_data);
}

void SaveSystem::SetAsideWhatIsNoRecord() {
  const std::string& path = savePath();
  const std::optional<FileStamp> now = engine::FileSystem::StampOf(path);
  if (!now || (_known && *now == *_known)) return;  // nothing there, or what this save system left
  const engine::FileSystem::FileReading file = engine::FileSystem::ReadFile(path, kMaxSaveBytes);
  if (file.status == engine::FileSystem::ReadStatus::TooLarge)
    SetAside(file.error + ", too large for a save record");
  else if (file.status == engine::FileSystem::ReadStatus::Read &&
           SaveData::FromJson(file.text).outcome == SaveTextOutcome::Unreadable)
    SetAside("is not a save record");
}

bool SaveSystem::WriteReplacing(const std::string& path, const std::string& text, std::string& why, FileStamp* stamp) {
  // A temporary file of this process's own, made exclusively, so that no other
  // writer's file is truncated or removed. The name is the same for every write of
  // this process (a disk's directory handles that far better than a new name each
  // time); a name that is taken moves on to the next. The folder is made again only
  // when it has gone.
  std::string taken;  // the name in use once the first is taken
  const std::string* temporary = &_temporary;
  int fd = -1;
  bool folderMade = false;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    if (attempt > 0) {
      taken = TemporaryName(attempt);
      temporary = &taken;
    }
    fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) break;
    if (errno == EEXIST) continue;
    if (errno == ENOENT && !folderMade) {
      folderMade = true;
      if (engine::FileSystem::CreateDirectories(SAVE_FOLDER)) continue;
      why = "cannot create " + SAVE_FOLDER;
      return false;
    }
    why = "cannot create a temporary file beside " + path + ": " + ErrnoText(errno);
    return false;
  }
  if (fd < 0) {
    why = "cannot find a free temporary name beside " + path;
    return false;
  }
  FileStamp written;
  std::string writeWhy;
  const bool ok = WriteAndStamp(fd, text, written, writeWhy);
  const int closed = ::close(fd);
  if (!ok || closed != 0) {
    why = "cannot write a temporary file beside " + path + ": " + (ok ? ErrnoText(errno) : writeWhy);
    ::unlink(temporary->c_str());
    return false;
  }
  if (::rename(temporary->c_str(), path.c_str()) != 0) {
    why = "cannot replace " + path + ": " + ErrnoText(errno);
    ::unlink(temporary->c_str());
    return false;
  }
  if (stamp) *stamp = written;
  return true;
}

std::string SaveSystem::TemporaryName(int attempt) const {
  return temporaryPrefix() + "." + std::to_string(_pid) + "." + std::to_string(attempt);
}

SyncResult SaveSystem::Sync() {
  Flush();
  if (_blocked) return SyncResult::Failed;
  const bool file = SyncPath(savePath(), O_RDONLY);
  const bool folder = SyncPath(SAVE_FOLDER, O_RDONLY | O_DIRECTORY);
  if (file && folder) return SyncResult::Synced;
  Failed("cannot sync the save file " + savePath() + ": " + ErrnoText(errno));
  return SyncResult::Failed;
}

void SaveSystem::Failed(const std::string& cause) {
  // Reported once while it lasts: a failing disk must not fill the log with one line per write.
  if (cause != _currentFailure) _log.LogError("Save failed: " + cause + "; progress is not being kept");
  _currentFailure = cause;
  if (_firstFailure.empty()) _firstFailure = cause;
}

void SaveSystem::RemoveStaleTemporaries() {
  const std::string prefix = fs::path(temporaryPrefix()).filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(SAVE_FOLDER, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    std::error_code removeError;
    fs::remove(it->path(), removeError);
    if (removeError)
      _log.LogWarning("Cannot remove " + it->path().string() + " left by an earlier game: " + removeError.message());
    else
      _log.Log("Removed " + it->path().string() + ", left by a game that ended while saving");
  }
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

bool SaveSystem::KeepCopyAside(const std::string& text) {
  const std::string aside = nextCorruptPath();
  std::string why;
  if (!WriteReplacing(aside, text, why, nullptr)) {
    _log.LogError("Save file " + savePath() + " cannot be kept aside before its repair (" + why +
                  "); it is left as it is");
    return false;
  }
  _log.LogWarning("Kept the save file as it was in " + aside + " before repairing it");
  return true;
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
