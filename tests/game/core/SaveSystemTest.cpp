/*
 * Checks the save system against real files in a temporary data folder: first start, re-reading,
 * failed writes, damaged saves and leftovers of killed runs. Constructing a SaveSystem is the
 * boot: it creates the folder, removes stray temporary files, and reads, repairs or replaces the
 * save. Many tests therefore put a file in place first and then construct one, or construct a
 * second one to play the next start. The checks look at the record in memory, the bytes on disk
 * and the log, because a fault may show in only one of them.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/FileSystem.h"
#include "game/core/SaveSystem.h"
#include "support/FileSizeLimit.h"
#include "support/TestWorld.h"

using game::SaveData;
using game::SaveResult;
using game::SaveSystem;
using testing_support::TestWorld;

namespace fs = std::filesystem;

namespace {

class SaveSystemTest : public TestWorld {
 protected:
  // The double slash is intended: the folder part ends with a slash and the file part begins with
  // one, and the first test compares the path as text. The file system treats the two as one.
  std::string savePath() const { return dataFolder.path + "/Saves//app_data.dat"; }
  std::optional<std::string> FileText(const std::string& path) const { return engine::FileSystem::ReadAllText(path); }
  void WriteFile(const std::string& path, const std::string& text) {
    // A failed ASSERT leaves only this helper, not the test that called it. It also needs a
    // function that returns void.
    ASSERT_EQ(engine::FileSystem::WriteAllText(path, text), engine::FileSystem::WriteResult::Written);
  }
  static long FilesIn(const std::string& folder) {
    // Counts directories as well as files, on one level only, and throws if the folder does not
    // exist.
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  }
  SaveData Played() const {
    SaveData d;
    // Must keep three digits: the re-read test swaps them for 999 without changing the length of
    // the file.
    d.coin = 321;
    d.levelNumber = 4;
    d.zonesOpened[2] = true;
    d.furniturePurchased = {game::FurnitureType::Mascot};
    d.playTime = 77.25f;
    return d;
  }
};

TEST_F(SaveSystemTest, FirstRunCreatesTheFolderAndFileWithAFreshRecord) {
  // Makes sure that the folder found later was created by the constructor.
  ASSERT_FALSE(fs::exists(dataFolder.path + "/Saves"));
  SaveSystem saves(dataFolder.path, world.log());

  EXPECT_EQ(saves.savePath(), savePath());
  EXPECT_EQ(saves.SAVE_FOLDER, dataFolder.path + "/Saves/");
  EXPECT_EQ(saves.SAVE_FILE, "/app_data.dat");
  EXPECT_EQ(FileText(savePath()), SaveData().ToJson());
  EXPECT_EQ(saves.Data(), SaveData());
  EXPECT_EQ(saves.Data().levelNumber, 1);
  EXPECT_EQ(saves.Data().customerSlotsCount, 1);
  EXPECT_EQ(saves.Data().tutorialStage, -1);
}

TEST_F(SaveSystemTest, BootReadsTheRecordThatIsInTheFile) {
  // This temporary system boots, saves and is gone at the end of the statement, so the next one
  // can get the record only from the file.
  SaveSystem(dataFolder.path, world.log()).SaveTheData(Played());
  SaveSystem saves(dataFolder.path, world.log());
  EXPECT_EQ(saves.Data(), Played());
  EXPECT_EQ(FileText(savePath()), Played().ToJson()) << "boot does not rewrite an existing save";
}

TEST_F(SaveSystemTest, TwoWritersThatReReadTheFileBothSurvive) {
  SaveSystem saves(dataFolder.path, world.log());
  // The session collects coins; the tutorial moves on. Each re-reads, changes its field and writes.
  SaveData session = *saves.LoadSaveData();
  // A fresh record has 0 coins, so 5 must be in the file at the end. A tutorial that wrote from a
  // copy read before this save would set them back to 0.
  session.coin += 5;
  ASSERT_EQ(saves.SaveTheData(session), SaveResult::Saved);
  SaveData tutorial = *saves.LoadSaveData();
  tutorial.tutorialStage = 3;
  ASSERT_EQ(saves.SaveTheData(tutorial), SaveResult::Saved);

  const SaveData inFile = *saves.LoadSaveData();
  EXPECT_EQ(inFile.coin, 5);
  EXPECT_EQ(inFile.tutorialStage, 3);
}

TEST_F(SaveSystemTest, WithoutAFileLoadGivesNothingAndLoadOrCreateWritesBackTheLastRecordOfTheRun) {
  SaveSystem saves(dataFolder.path, world.log());
  saves.SaveTheData(Played());
  // Takes the file away under a running system, which still holds the record in memory.
  fs::remove(savePath());
  // LoadSaveData reports the absence and does not fall back on memory; LoadOrCreateSaveData below
  // does, and also puts the file back.
  EXPECT_FALSE(saves.LoadSaveData());
  EXPECT_EQ(saves.LoadOrCreateSaveData(), Played()) << "progress of this run is not replaced by a fresh record";
  EXPECT_EQ(FileText(savePath()), Played().ToJson());
}

TEST_F(SaveSystemTest, AGameKilledBeforeTheRenameLeavesThePreviousSaveAndTheNextStartRemovesItsTemporaryFile) {
  std::string stray;
  {
    // The inner scope ends the first run before the next start, and stray outlives it for the
    // checks below.
    SaveSystem saves(dataFolder.path, world.log());
    saves.SaveTheData(Played());
    // Killed with the next record half in its temporary file, before it replaced the save.
    stray = saves.temporaryPrefix() + ".4242.7";
    // Cut off in the middle of a key. Its 99999 coins differ from the 321 that were saved, so
    // using this file by mistake would show.
    WriteFile(stray, R"({"coin":99999,"levelNu)");
  }
  SaveSystem saves(dataFolder.path, world.log());
  EXPECT_EQ(saves.Data(), Played());
  // Removed by the constructor alone, as nothing has been saved since this start.
  EXPECT_FALSE(fs::exists(stray));
  EXPECT_EQ(FilesIn(dataFolder.path + "/Saves"), 1) << "the save is all that is left";
}

TEST_F(SaveSystemTest, EachWriteUsesATemporaryFileOfItsOwnAndLeavesOtherWritersFilesAlone) {
  SaveSystem saves(dataFolder.path, world.log());
  // What another writer has in the making under the name every writer once shared.
  const std::string others = savePath() + ".tmp";
  WriteFile(others, "another game's half-written record");
  ASSERT_EQ(saves.SaveTheData(Played()), SaveResult::Saved);
  EXPECT_EQ(FileText(others), "another game's half-written record");
  EXPECT_EQ(FileText(savePath()), Played().ToJson());
}

TEST_F(SaveSystemTest, FailedWritesKeepThePreviousSaveAndAreReportedUntilAWriteSucceeds) {
  SaveSystem saves(dataFolder.path, world.log());
  saves.SaveTheData(Played());
  EXPECT_TRUE(saves.isKeepingProgress());
  SaveData next = Played();
  next.coin = 999;
  {
    // The limit holds until the end of this scope. Any record is far longer than 8 bytes, so both
    // saves break off while writing.
    testing_support::FileSizeLimit fullDisk(8);
    EXPECT_EQ(saves.SaveTheData(next), SaveResult::Failed);
    // Fails a second time so that the count of log lines below can show that a repeated failure is
    // not logged again.
    EXPECT_EQ(saves.SaveTheData(next), SaveResult::Failed);
  }
  EXPECT_EQ(FileText(savePath()), Played().ToJson()) << "byte for byte";
  EXPECT_EQ(FilesIn(dataFolder.path + "/Saves"), 1) << "no temporary file left behind";
  EXPECT_FALSE(saves.isKeepingProgress());
  // The system's own reason is passed on, not only the fact that a write failed.
  EXPECT_NE(saves.firstFailure().find("File too large"), std::string::npos) << saves.firstFailure();
  size_t reports = 0;
  // Each comparison adds 0 or 1, so reports is the number of lines that mention the failure.
  for (const auto& line : world.log().lines()) reports += line.text.find("Save failed") != std::string::npos;
  EXPECT_EQ(reports, 1u) << "one line while the same failure lasts";
  // The file is as this game left it, so a re-read gives the newer record that could not be written.
  EXPECT_EQ(saves.LoadSaveData()->coin, 999);

  ASSERT_EQ(saves.SaveTheData(next), SaveResult::Saved);
  // Tells about the latest write and recovers with it, whereas firstFailure keeps its text for the
  // rest of the run.
  EXPECT_TRUE(saves.isKeepingProgress());
  EXPECT_FALSE(saves.firstFailure().empty()) << "the run still had a failure";
}

TEST_F(SaveSystemTest, ASavesFolderThatIsAFileFailsEveryWriteWithItsCause) {
  // A plain file where the folder should be, so the folder cannot be created and no write can
  // work.
  WriteFile(dataFolder.path + "/Saves", "not a folder");
  SaveSystem saves(dataFolder.path, world.log());
  // The game can still be played from a fresh record in memory, although nothing of it is kept.
  EXPECT_EQ(saves.Data(), SaveData());
  EXPECT_FALSE(saves.isKeepingProgress());
  EXPECT_NE(saves.firstFailure().find("Saves"), std::string::npos) << saves.firstFailure();
  EXPECT_EQ(saves.SaveTheData(Played()), SaveResult::Failed);
  EXPECT_EQ(FileText(dataFolder.path + "/Saves"), "not a folder");
}

TEST_F(SaveSystemTest, ASaveThatCannotBeReadAtAllIsLeftAloneAndNeverWrittenOver) {
  // Something at the save's path that no read can take: the record may be fine on a
  // later start, so nothing is renamed, replaced or written.
  fs::create_directories(savePath() + "/inside");
  // Gives the reason when the save cannot be read, and nothing when a start is possible.
  const auto why = SaveSystem::CheckReadable(dataFolder.path);
  ASSERT_TRUE(why);
  EXPECT_NE(why->find(savePath()), std::string::npos) << *why;

  SaveSystem saves(dataFolder.path, world.log());
  EXPECT_FALSE(saves.isKeepingProgress());
  // Refused even though the folder itself can be written to, since a save would have to replace
  // what is there.
  EXPECT_EQ(saves.SaveTheData(Played()), SaveResult::Failed);
  EXPECT_TRUE(fs::is_directory(savePath() + "/inside"));
  // The one entry is the directory at the save's path, so there is no .corrupt copy and no
  // temporary file.
  EXPECT_EQ(FilesIn(dataFolder.path + "/Saves"), 1) << "nothing set aside, nothing written";

  fs::remove_all(savePath());
  // Opening a named pipe for reading normally blocks until someone writes to it, so a check that
  // simply opened the path would hang here.
  ASSERT_EQ(::mkfifo(savePath().c_str(), 0644), 0);
  EXPECT_TRUE(SaveSystem::CheckReadable(dataFolder.path)) << "a named pipe is refused, not waited on";
  fs::remove(savePath());
  EXPECT_FALSE(SaveSystem::CheckReadable(dataFolder.path)) << "an absent save can be started on";
  // An empty object lacks every key and will need repair, but it can be read, and that is all this
  // check asks.
  WriteFile(savePath(), "{}");
  EXPECT_FALSE(SaveSystem::CheckReadable(dataFolder.path)) << "content is judged later, not here";
}

TEST_F(SaveSystemTest, ASaveThatCannotBeReadMidGameIsNotSetAsideAndTheRunCarriesOn) {
  SaveSystem saves(dataFolder.path, world.log());
  saves.SaveTheData(Played());
  fs::remove(savePath());
  // The directory is not empty, so it cannot simply be removed or replaced like a file.
  fs::create_directories(savePath() + "/inside");
  // Not being able to read differs from reading something broken: memory is used, and what lies at
  // the path stays there.
  EXPECT_EQ(saves.LoadOrCreateSaveData(), Played()) << "the last record of this run";
  EXPECT_TRUE(fs::is_directory(savePath() + "/inside"));
  EXPECT_FALSE(fs::exists(savePath() + ".corrupt"));
}

TEST_F(SaveSystemTest, AFileAboveTheSizeLimitIsKeptAsideUnread) {
  // A record that would read, padded far past any real save.
  WriteFile(savePath(), Played().ToJson() + std::string(SaveSystem::kMaxSaveBytes, ' '));
  // The padding alone is as long as the limit, so any record in front of it exceeds the limit.
  SaveSystem saves(dataFolder.path, world.log());
  EXPECT_EQ(saves.Data(), SaveData());
  // The full size shows that the file was moved aside whole and not cut to the limit.
  EXPECT_EQ(fs::file_size(savePath() + ".corrupt"), Played().ToJson().size() + SaveSystem::kMaxSaveBytes);
  EXPECT_TRUE(world.log().Contains("too large"));
}

TEST_F(SaveSystemTest, WhatAppearsInTheSavesPlaceMidGameIsKeptAsideByTheNextWriteUnlessItIsARecord) {
  SaveSystem saves(dataFolder.path, world.log());
  const std::string big = Played().ToJson() + std::string(SaveSystem::kMaxSaveBytes, ' ');
  WriteFile(savePath(), big);
  // The write has to look at what lies in its place first, because this file appeared after the
  // boot.
  ASSERT_EQ(saves.SaveTheData(Played()), game::SaveResult::Saved);
  EXPECT_EQ(FileText(savePath() + ".corrupt"), big) << "too large: kept aside whole";
  EXPECT_EQ(FileText(savePath()), Played().ToJson());
  WriteFile(savePath(), "not a record");
  ASSERT_EQ(saves.SaveTheData(Played()), game::SaveResult::Saved);
  // The first copy already holds the name without a number, so the second gets .1 and neither is
  // lost.
  EXPECT_EQ(FileText(savePath() + ".corrupt.1"), "not a record");
  // A record is written over, as before; and its own writes are never set aside.
  WriteFile(savePath(), SaveData().ToJson());
  ASSERT_EQ(saves.SaveTheData(Played()), game::SaveResult::Saved);
  // The second save finds the file the first one wrote and must take it as its own. The missing
  // .corrupt.2 covers both this and the foreign record above.
  ASSERT_EQ(saves.SaveTheData(Played()), game::SaveResult::Saved);
  EXPECT_FALSE(fs::exists(savePath() + ".corrupt.2"));
}

TEST_F(SaveSystemTest, ARepairThatReplacesValuesKeepsTheOriginalAsideAndIsWrittenOnce) {
  // The coins are text here, so they are replaced by 0 and the 5000 would be lost without the
  // copy. 7.0 needs no replacing.
  const std::string original = R"({"coin":"5000","levelNumber":7.0,"lastPlayedUniqueLevel":3})";
  WriteFile(savePath(), original);
  SaveSystem saves(dataFolder.path, world.log());
  EXPECT_EQ(saves.Data().levelNumber, 7) << "7.0 is the whole number 7";
  EXPECT_EQ(saves.Data().coin, 0);
  EXPECT_EQ(FileText(savePath() + ".corrupt"), original);
  EXPECT_EQ(FileText(savePath()), saves.Data().ToJson()) << "the repaired record, written once";

  // The boot above reported its repairs; from here on any line at all would be a repeated one.
  world.log().Clear();
  EXPECT_EQ(*saves.LoadSaveData(), saves.Data());
  // A second start on the repaired file must find it intact, so it makes no further copy either.
  SaveSystem again(dataFolder.path, world.log());
  EXPECT_TRUE(world.log().lines().empty()) << "no repair is reported twice";
  EXPECT_FALSE(fs::exists(savePath() + ".corrupt.1"));
}

TEST_F(SaveSystemTest, AReReadOfTheFileItLastWroteUsesTheRecordItWrote) {
  SaveSystem saves(dataFolder.path, world.log());
  ASSERT_EQ(saves.SaveTheData(Played()), SaveResult::Saved);
  // The same bytes' length, written in place, with the stamp this game saw put back:
  // nothing the system can tell apart, so the record this game wrote is used.
  const std::string sameLength = std::string(Played().ToJson()).replace(8, 3, "999");
  // Taken before the file is changed, because writing to it moves the modification time that is
  // put back below.
  struct stat before {};
  ASSERT_EQ(::stat(savePath().c_str(), &before), 0);
  { std::ofstream(savePath(), std::ios::in | std::ios::out | std::ios::binary) << sameLength; }
  // utimensat expects the access time first and then the modification time, both to the
  // nanosecond.
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, savePath().c_str(), times, 0), 0);
  // Still 321 coins, which shows that the record came from memory and not from the changed bytes.
  EXPECT_EQ(*saves.LoadSaveData(), Played());

  // Any other writer's file is a new file (or a new time): it is read.
  WriteFile(savePath(), sameLength);
  EXPECT_EQ(saves.LoadSaveData()->coin, 999);
}

TEST_F(SaveSystemTest, UnreadableFilesAreKeptAsideWithoutOverwritingEarlierOnesAndAFreshRecordStarts) {
  const std::string folder = dataFolder.path + "/Saves/";
  const std::string aside[] = {savePath() + ".corrupt", savePath() + ".corrupt.1", savePath() + ".corrupt.2"};
  const std::string broken[] = {R"({"coin":5000,"levelNumber":12)", "", "\x01garbage"};
  // Each round is one start with a broken save. The second finds .corrupt taken and uses
  // .corrupt.1, the third uses .corrupt.2.
  for (int i = 0; i < 3; ++i) {
    WriteFile(savePath(), broken[i]);
    // Without this, messages from an earlier round could satisfy the check below.
    world.log().Clear();
    SaveSystem saves(dataFolder.path, world.log());

    EXPECT_EQ(saves.Data(), SaveData());
    EXPECT_EQ(FileText(savePath()), SaveData().ToJson());
    EXPECT_TRUE(world.log().Contains("kept it as " + aside[i])) << i;
    // Looks at all copies made so far, so a later start that overwrote an earlier one would fail
    // here.
    for (int k = 0; k <= i; ++k) EXPECT_EQ(FileText(aside[k]), broken[k]) << "file " << k << " after boot " << i;
  }
  // Three broken files give exactly three copies; a fourth would mean that the fresh record was
  // set aside too.
  EXPECT_FALSE(fs::exists(savePath() + ".corrupt.3"));
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(SaveSystemTest, AFileWithFaultsKeepsItsProgressAndNamesTheRepairedKeys) {
  WriteFile(savePath(), R"({"coin":250,"levelNumber":3,"zonesOpened":[true,true],"furniturePurchased":[1]})");
  SaveSystem saves(dataFolder.path, world.log());

  SaveData expected;
  expected.coin = 250;
  expected.levelNumber = 3;
  expected.zonesOpened[0] = expected.zonesOpened[1] = true;
  expected.furniturePurchased = {game::FurnitureType::NeonSign};
  EXPECT_EQ(saves.Data(), expected);
  EXPECT_FALSE(fs::exists(savePath() + ".corrupt")) << "only missing values were filled in";
  EXPECT_EQ(FileText(savePath()), expected.ToJson()) << "written back repaired";
  // The log names the key that was absent, while the next line concerns zonesOpened, which had 2
  // of its 16 entries.
  EXPECT_TRUE(world.log().Contains("\"tutorialStage\" missing"));
  EXPECT_TRUE(world.log().Contains("padded to 16"));
}

TEST_F(SaveSystemTest, SyncReportsWhetherTheSaveReachedTheDisk) {
  SaveSystem saves(dataFolder.path, world.log());
  EXPECT_EQ(saves.Sync(), game::SyncResult::Synced);
  // With the folder gone there is nothing left to sync, and this has to be reported as a failure
  // rather than passed over.
  fs::remove_all(dataFolder.path + "/Saves");
  EXPECT_EQ(saves.Sync(), game::SyncResult::Failed);
  EXPECT_TRUE(world.log().Contains("cannot sync"));
  // A later write recreates the folder.
  EXPECT_EQ(saves.SaveTheData(Played()), SaveResult::Saved);
  EXPECT_EQ(saves.Sync(), game::SyncResult::Synced);
}

TEST_F(SaveSystemTest, LevelSequenceLoadsOrIsReportedMissingOrUnusable) {
  SaveSystem saves(dataFolder.path, world.log());
  const std::string file = dataFolder.path + "/level_sequence.json";

  world.log().Clear();
  // An absent file and an unusable one both give nothing, so only the log message tells them
  // apart.
  EXPECT_FALSE(saves.LoadLevelSequence(file));
  EXPECT_TRUE(world.log().Contains("Level Sequence not found"));

  WriteFile(file, R"({"levelSequence":[1,2,3,2]})");
  const auto sequence = saves.LoadLevelSequence(file);
  ASSERT_TRUE(sequence);
  // The extra parentheses keep the macro from taking the commas inside the braces as separators
  // between its arguments.
  EXPECT_EQ(sequence->levelSequence, (std::vector<int32_t>{1, 2, 3, 2}));

  // The second and third texts parse as lists of numbers, so the reader alone would accept them.
  // It is LoadLevelSequence that also asks for at least two levels, each 1 or higher.
  for (const char* bad :
       {"nonsense", R"({"levelSequence":[1]})", R"({"levelSequence":[1,0,2]})", R"({"levels":[1,2]})"}) {
    WriteFile(file, bad);
    // Each text must produce its own message, so the one from the previous round is removed first.
    world.log().Clear();
    EXPECT_FALSE(saves.LoadLevelSequence(file)) << bad;
    EXPECT_TRUE(world.log().Contains("is not a list of at least two level numbers")) << bad;
  }
}

}  // namespace
