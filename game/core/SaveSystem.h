#pragma once
// The save file and the one record of the player's progress that the game holds:
// read at boot (or created), changed only through Change, and written whole once at
// the end of each frame that changed it (RecordKeeper), for all of that frame's
// changes. After boot the game never reads the file again. A plain object owned by
// the boot object; the folder and the debug log are handed in.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/FileSystem.h"
#include "game/core/LevelSequenceData.h"
#include "game/core/SaveData.h"

namespace engine {
class DebugLog;
}

namespace game {

enum class SaveResult { Saved, Failed };
enum class SyncResult { Synced, Failed };

class SaveSystem {
 public:
  // A real save is well under a kilobyte; anything above this is not one.
  static constexpr size_t kMaxSaveBytes = size_t{1} << 20;

  // Creates "persistentDataPath/Saves/" when missing, removes temporary files that an
  // earlier game left behind, then reads the record or, when there is none (or what
  // is there is no record), writes a fresh one. A file that cannot be read at all is
  // left alone, and the save system writes nothing for the rest of its life.
  SaveSystem(const std::string& persistentDataPath, engine::DebugLog& log);
  // Writes a record still kept for the end of the frame.
  ~SaveSystem();
  SaveSystem(const SaveSystem&) = delete;
  SaveSystem& operator=(const SaveSystem&) = delete;

  const std::string SAVE_FOLDER;  // persistent-data folder + "/Saves/"
  const std::string SAVE_FILE;    // "/app_data.dat"
  // SAVE_FOLDER followed directly by SAVE_FILE (two slashes; one separator to the system).
  const std::string& savePath() const { return _savePath; }

  // The record the game holds: read or created at construction, then as changed.
  const SaveData& Record() const { return _data; }
  // Changes the record in one call (change(record)); it is written at the end of the frame.
  template <class Change>
  void Change(Change&& change) {
    change(_data);
    _dirty = true;
  }
  // The record itself, for tests and tools that set it up; a change made here is written
  // only with the next change (or SaveAtFrameEnd).
  SaveData& Data() { return _data; }

  // A new record parsed from the file each call (or, when the file is unchanged since
  // this save system last read or wrote it, a copy of that record; or the record held
  // while a change waits for the end of the frame); nothing when there is no file.
  // A file that is not a record, or is larger than kMaxSaveBytes, is moved aside (see
  // nextCorruptPath) and counts as absent. A record that needed repairs is written
  // back repaired, once; when a repair replaced a value that the file held, the
  // original is first kept aside as well.
  std::optional<SaveData> LoadSaveData();
  // The record in the file; when there is none, the last record this save system read
  // or wrote (a fresh one at first), written at once, so progress made in this run is
  // never replaced by a fresh record.
  SaveData LoadOrCreateSaveData();
  // Replaces the file whole: the text goes to a temporary file of its own beside it,
  // which is then renamed over it, so a game killed mid-write leaves the previous save.
  // What appeared in the file's place since this save system last read or wrote it, and
  // is no record (or too large for one), is first moved aside, as a read would.
  // The record written becomes the one the game holds.
  SaveResult SaveTheData(const SaveData& dataToSaveData);
  // Takes this record as the one the game holds, to be written by the next Flush (at the
  // end of the frame, see RecordKeeper); until then, reads give it and not the file.
  void SaveAtFrameEnd(const SaveData& dataToSaveData);
  // Writes the record held when it changed since the last write.
  SaveResult Flush();
  bool hasUnwrittenRecord() const { return _dirty; }
  // Records that reached the file in this run.
  int64_t writeCount() const { return _writes; }
  // Writes a kept record, then makes the last write durable (the file and its folder). Costly: for losing
  // focus, pausing and quitting, not for every write.
  SyncResult Sync();

  // The level-sequence asset at this path; nothing (and "Level Sequence not found"
  // in the debug log) when it is missing, and nothing with a warning when it is not
  // a sequence of at least two level numbers from 1 up.
  std::optional<LevelSequenceData> LoadLevelSequence(const std::string& levelSequenceFile);

  // Why the save file under this data folder cannot be read at all (so that a game
  // must not start on it); nothing when it is absent or can be read. Touches nothing.
  static std::optional<std::string> CheckReadable(const std::string& persistentDataPath);
  // Where the save file of a data folder lives.
  static std::string SaveFilePath(const std::string& persistentDataPath);

  // False from a failed write or sync (or a file that could not be read at boot)
  // until a later write succeeds: progress is not being kept.
  bool isKeepingProgress() const { return _currentFailure.empty(); }
  // The cause of the first failure of this run; empty when every write succeeded.
  const std::string& firstFailure() const { return _firstFailure; }

  // Temporary files are this followed by a name of their own.
  std::string temporaryPrefix() const { return savePath() + ".tmp"; }
  // The first of "app_data.dat.corrupt", ".corrupt.1", ".corrupt.2" ... not yet taken.
  std::string nextCorruptPath() const;

 private:
  enum class FileState { Absent, Record, SetAside, CannotRead };
  // Reads the file into out (a record, possibly repaired); `why` says why it cannot be read.
  FileState ReadRecord(SaveData& out, std::string& why);
  void SetAside(const std::string& why);
  // Before a write: a file changed by someone else that is no record is kept aside.
  void SetAsideWhatIsNoRecord();
  bool KeepCopyAside(const std::string& text);
  // Writes text to a temporary file of its own and renames it over path.
  bool WriteReplacing(const std::string& path, const std::string& text, std::string& why,
                      engine::FileSystem::FileStamp* stamp);
  void RemoveStaleTemporaries();
  void Failed(const std::string& cause);

  // The name of this process's temporary file after `attempt` names were taken.
  std::string TemporaryName(int attempt) const;

  const std::string _savePath;
  engine::DebugLog& _log;
  int _pid;                      // names this process's temporary files
  const std::string _temporary;  // TemporaryName(0), made once: every write tries it first
  SaveData _data;                // the record the game holds
  // The record last read from the file or handed to SaveTheData, and the file's stamp
  // as this save system last read or wrote it (so a re-read of an unchanged file
  // needs no parse, and gives the newer record when its write failed).
  std::optional<SaveData> _last;
  std::optional<engine::FileSystem::FileStamp> _known;
  bool _dirty = false;  // _data changed since it was last written
  int64_t _writes = 0;
  bool _blocked = false;  // the file could not be read at boot: never write over it
  std::string _currentFailure;
  std::string _firstFailure;
};

}  // namespace game
