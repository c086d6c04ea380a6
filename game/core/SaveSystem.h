#pragma once
// The save file: reads the player's record at boot (or creates it), re-reads it
// on request and rewrites it whole on every change. A plain object owned by the
// boot object; the folder and the debug log are handed in.

#include <optional>
#include <string>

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
  // Creates "persistentDataPath/Saves/" when missing, then reads the record or, when
  // there is none, writes a fresh one.
  SaveSystem(const std::string& persistentDataPath, engine::DebugLog& log);
  SaveSystem(const SaveSystem&) = delete;
  SaveSystem& operator=(const SaveSystem&) = delete;

  const std::string SAVE_FOLDER;  // persistent-data folder + "/Saves/"
  const std::string SAVE_FILE;    // "/app_data.dat"
  // SAVE_FOLDER followed directly by SAVE_FILE (two slashes; one separator to the system).
  std::string savePath() const { return SAVE_FOLDER + SAVE_FILE; }

  // The record read or created at construction, shared by reference.
  SaveData& Data() { return _data; }

  // A new record parsed from the file each call; nothing when there is no file. A
  // file that is not a record is moved aside (see nextCorruptPath) and counts as absent,
  // so a later write cannot destroy what it held.
  std::optional<SaveData> LoadSaveData();
  // The record in the file, or a fresh one written at once when there is none.
  SaveData LoadOrCreateSaveData();
  // Replaces the file whole: the text goes to a temporary file beside it, which is
  // then renamed over it, so a game killed mid-write leaves the previous save.
  SaveResult SaveTheData(const SaveData& dataToSaveData);
  // Makes the last write durable (the file and its folder). Costly: for losing
  // focus, pausing and quitting, not for every write.
  SyncResult Sync();

  // The level-sequence asset at this path; nothing (and "Level Sequence not found"
  // in the debug log) when it is missing, and nothing with a warning when it is not
  // a sequence of at least two level numbers from 1 up.
  std::optional<LevelSequenceData> LoadLevelSequence(const std::string& levelSequenceFile);

  std::string temporaryPath() const { return savePath() + ".tmp"; }
  // The first of "app_data.dat.corrupt", ".corrupt.1", ".corrupt.2" ... not yet taken.
  std::string nextCorruptPath() const;

 private:
  void SetAside(const std::string& why);

  engine::DebugLog& _log;
  SaveData _data;
};

}  // namespace game
