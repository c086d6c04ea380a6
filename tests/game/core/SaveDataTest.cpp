/*
 * Checks how a save record turns into JSON and back, and what is rescued from text that is damaged
 * or holds impossible values. A reading has one of three outcomes: Intact, Repaired with notes on
 * what was changed, or Unreadable when the text is no JSON object. Most tests start from a fresh
 * record, apply the few changes they expect and compare whole records, so a field that changes
 * unasked also fails. Tables of faulty texts drive the repair and range tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "game/core/SaveData.h"
#include "game/core/SaveRanges.h"

using game::FurnitureType;
using game::SaveData;
using game::SaveTextOutcome;

namespace {

// The order of the keys is part of the expectation, since the text is compared as a whole. The
// fresh values that are not zero, false or empty are levelNumber, lastPlayedUniqueLevel and
// customerSlotsCount at 1 and tutorialStage at -1.
const std::string kFreshRecordJson =
    R"({"coin":0,"levelNumber":1,"lastPlayedUniqueLevel":1,"playerHighScore":0,"strawberryLevel":0,)"
    R"("lemonadeLevel":0,"orangeLevel":0,"totalFruitCollected":[0,0,0],"totalFruitJuiceSold":[0,0,0],)"
    R"("zonesOpened":[false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false],)"
    R"("paidMoneyForZones":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"totalCustomerCame":0,"totalMoneyMade":0,)"
    R"("totalMoneySpend":0,"totalTrashedFruit":0,"customerSlotsCount":1,"workerCount":0,"playerLevel":0,)"
    R"("stackLimitLevel":0,"playTime":0,"tutorialStage":-1,"furniturePurchased":[],"comingFromOldStage":false})";

// Every value here lies inside its allowed range, because the round-trip test expects the record
// to read back as Intact. A value beyond a range would be pulled back and reported as a repair.
SaveData PlayedRecord() {
  SaveData d;
  d.coin = 1234;
  d.levelNumber = 7;
  d.lastPlayedUniqueLevel = 3;
  d.playerHighScore = 0;
  d.strawberryLevel = 2;
  d.lemonadeLevel = 4;
  d.orangeLevel = 1;
  d.totalFruitCollected = {10, 20, 30};
  d.totalFruitJuiceSold = {1, 2, 3};
  // The first and last of the 16 zones are among those set, so an array written or read one entry
  // short would show.
  d.zonesOpened[0] = d.zonesOpened[5] = d.zonesOpened[15] = true;
  d.paidMoneyForZones[6] = 45;
  d.paidMoneyForZones[15] = 1;
  d.totalCustomerCame = 99;
  d.totalMoneyMade = 5000;
  d.totalMoneySpend = 3766;
  d.totalTrashedFruit = 4;
  d.customerSlotsCount = 3;
  d.workerCount = 2;
  d.playerLevel = 5;
  d.stackLimitLevel = 1;
  d.playTime = 123.456f;
  d.tutorialStage = 13;
  d.furniturePurchased = {FurnitureType::Cat, FurnitureType::Blackboard, FurnitureType::Table};
  d.comingFromOldStage = true;
  return d;
}

TEST(SaveData, FreshRecordSerialisesByteForByteInTheFileKeyOrder) { EXPECT_EQ(SaveData().ToJson(), kFreshRecordJson); }

TEST(SaveData, WrittenAndReadBackIsFieldForFieldEqual) {
  SaveData played = PlayedRecord();
  // The written digits must lead back to exactly the same float, for tiny, huge and unrounded
  // values alike. 16777217 is 2^24 + 1, which a float cannot hold, so the value under test is
  // 16777216.
  for (float playTime : {123.456f, 0.1f, 1e-7f, game::kMaxPlayTimeSeconds, 16777217.0f, 0.0f}) {
    played.playTime = playTime;
    const auto reading = SaveData::FromJson(played.ToJson());
    EXPECT_EQ(reading.outcome, SaveTextOutcome::Intact) << played.ToJson();
    EXPECT_EQ(reading.data, played) << "playTime " << playTime;
  }
  EXPECT_EQ(SaveData::FromJson(kFreshRecordJson).data, SaveData());
}

TEST(SaveData, ResetForLevelKeepsOnlyTheLevelNumbersAndHighScore) {
  SaveData d = PlayedRecord();
  // PlayedRecord leaves the high score at 0, the fresh value, so only a different number can show
  // that the reset keeps it.
  d.playerHighScore = 42;
  d.levelNumber += 1;  // what moving on to the next level does first
  d.ResetForLevel();

  SaveData expected;  // a fresh record ...
  // 7 from PlayedRecord plus the step above.
  expected.levelNumber = 8;
  expected.lastPlayedUniqueLevel = 3;
  expected.playerHighScore = 42;
  // PlayedRecord was at stage 13, so the reset sets the stage back to 10 and does not merely raise
  // lower ones.
  expected.tutorialStage = 10;         // ... with the tutorial past its first stages
  expected.comingFromOldStage = true;  // and the opening curtain due
  EXPECT_EQ(d, expected);
  // Spelled out as a number, because the comparison above would still hold if the fresh record
  // itself started without a slot.
  EXPECT_EQ(d.customerSlotsCount, 1);
}

TEST(SaveData, TextThatIsNotAnObjectIsUnreadable) {
  // The last four are valid JSON but not objects, and they are refused just like broken text. An
  // empty object is different: it counts as Repaired and gives the fresh record.
  for (const char* text : {"", "{\"coin\":", "not json", "[1,2,3]", "42", "null", "\"text\""})
    EXPECT_EQ(SaveData::FromJson(text).outcome, SaveTextOutcome::Unreadable) << text;
}

// Each faulty file, and the record it must give: the fresh record with the named changes.
struct RepairCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::string json;
  // Receives a fresh record and turns it into the expected one. It is a plain function pointer, so
  // the lambdas in the table cannot capture anything.
  void (*expect)(SaveData&);
  bool replacesValues;  // a value the file held is replaced or dropped, not only missing ones filled in
};
// Tests are named by their case, not by a dump of the struct's bytes.
inline void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.name; }

class SaveDataRepair : public ::testing::TestWithParam<RepairCase> {};

TEST_P(SaveDataRepair, TakesWhatIsUsableAndFreshValuesForTheRest) {
  const RepairCase& c = GetParam();
  const auto reading = SaveData::FromJson(c.json);
  SaveData expected;
  c.expect(expected);
  EXPECT_EQ(reading.outcome, SaveTextOutcome::Repaired);
  // A repair must leave at least one note, even when nothing but missing keys was filled in.
  EXPECT_FALSE(reading.repairs.empty());
  EXPECT_EQ(reading.data, expected) << reading.data.ToJson();
  // SaveSystem keeps the original file aside when values were replaced, but not when gaps were
  // only filled, so the two kinds of repair must stay apart.
  EXPECT_EQ(reading.replacedValues, c.replacesValues);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveDataRepair,
    ::testing::Values(
        RepairCase{"EmptyObjectGivesTheFreshRecord", "{}", [](SaveData&) {}, false},
        RepairCase{"MissingKeysKeepFreshValues", R"({"coin":50,"levelNumber":4,"zonesOpened":[true]})",
                   [](SaveData& d) {
                     // The other 15 zones and all absent keys take fresh values. Nothing the file
                     // held is lost, so this does not count as replacing.
                     d.coin = 50;
                     d.levelNumber = 4;
                     d.zonesOpened[0] = true;
                   },
                   false},
        RepairCase{
            "LongArraysAreCut",
            R"({"totalFruitCollected":[1,2,3,4,5],"paidMoneyForZones":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18]})",
            [](SaveData& d) {
              d.totalFruitCollected = {1, 2, 3};
              // Gives 1 to 16; the 17 and 18 in the text fall off the end. Dropped entries are
              // lost data, hence true below.
              for (int32_t i = 0; i < 16; ++i) d.paidMoneyForZones[static_cast<size_t>(i)] = i + 1;
            },
            true},
        RepairCase{"ShortArraysArePadded",
                   R"({"totalFruitJuiceSold":[7],"zonesOpened":[false,true],"paidMoneyForZones":[]})",
                   [](SaveData& d) {
                     // The entries that are present keep their positions and the gap behind them
                     // is filled with zeros, which loses nothing.
                     d.totalFruitJuiceSold = {7, 0, 0};
                     d.zonesOpened[1] = true;
                   },
                   false},
        RepairCase{"UnknownFurnitureIsDropped", R"({"furniturePurchased":[2,6,-1,5,"cat",1.5,0]})",
                   [](SaveData& d) {
                     // 2, 5 and 0 survive in the order they were written. 6 and -1 name no piece,
                     // "cat" is text and 1.5 is not whole, and each is dropped without harming its
                     // neighbours.
                     d.furniturePurchased = {FurnitureType::Plant, FurnitureType::Table, FurnitureType::Blackboard};
                   },
                   true},
        RepairCase{"LevelNumbersBelowOneBecomeOne", R"({"levelNumber":0,"lastPlayedUniqueLevel":-3,"coin":9})",
                   [](SaveData& d) { d.coin = 9; }, true},
        RepairCase{"WrongTypesTakeFreshValues",
                   R"({"coin":"lots","customerSlotsCount":2.5,"playTime":"long","comingFromOldStage":1,)"
                   R"("tutorialStage":4294967296,"workerCount":2,"zonesOpened":[1,true],"totalFruitCollected":{}})",
                   [](SaveData& d) {
                     // 4294967296 does not fit in 32 bits, so tutorialStage takes its fresh -1
                     // rather than a wrapped 0. In zonesOpened the number 1 is not a boolean and
                     // gives false, while the true beside it is kept.
                     d.workerCount = 2;
                     d.zonesOpened[1] = true;
                   },
                   true},
        RepairCase{"WholeNumbersMayBeWrittenWithAFraction",
                   R"({"coin":5e3,"levelNumber":7.0,"workerCount":2.0e0,"furniturePurchased":[3.0,4]})",
                   [](SaveData& d) {
                     // 5e3 is the whole number 5000 and 3.0 is furniture piece 3, the Cat. Only
                     // the notation differs, so nothing counts as replaced.
                     d.coin = 5000;
                     d.levelNumber = 7;
                     d.workerCount = 2;
                     d.furniturePurchased = {FurnitureType::Cat, FurnitureType::Mascot};
                   },
                   false}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.name); });

TEST(SaveData, DeepOrHugeContentIsDroppedWithAFewShortNotes) {
  // A piece of furniture that is an array nested 500,000 deep (a megabyte: deep enough
  // to overflow the stack of anything that walks it recursively).
  const std::string deep = std::string(500000, '[') + std::string(500000, ']');
  const auto nested = SaveData::FromJson(R"({"furniturePurchased":[1,)" + deep + "]}");
  EXPECT_EQ(nested.outcome, SaveTextOutcome::Repaired);
  EXPECT_TRUE(nested.replacedValues);
  // The 1 before the nested array survives, so one bad entry does not cost the whole list.
  EXPECT_EQ(nested.data.furniturePurchased, std::vector<FurnitureType>{FurnitureType::NeonSign});

  std::string many = R"({"furniturePurchased":[)";
  for (int i = 0; i < 100000; ++i) many += R"("a long name that is no furniture piece at all",)";
  // Every name above ends with a comma, so this last entry closes the list as valid JSON and also
  // shows that reading goes on past 100,000 faults.
  many += "0]}";
  const auto huge = SaveData::FromJson(many);
  EXPECT_EQ(huge.data.furniturePurchased, std::vector<FurnitureType>{FurnitureType::Blackboard});
  // The notes are capped however many faults there are, and the last one stands for all those not
  // listed.
  EXPECT_LE(huge.repairs.size(), 21u);
  EXPECT_NE(huge.repairs.back().find("more faults"), std::string::npos);
  // Notes must not carry the faulty content at full length. The message is cut as well, so a
  // failure cannot flood the output.
  for (const auto* reading : {&nested, &huge})
    for (const std::string& note : reading->repairs) EXPECT_LT(note.size(), 200u) << note.substr(0, 200);
}

// One key set to a value of its JSON type that the game can never produce: the
// record takes the nearest value it can, says which key, and writes back intact.
struct RangeCase {
  // Has to be a key that ToJson writes, since the test finds the place to change by searching for
  // it.
  const char* key;
  const char* value;  // as written in the file
  void (*expect)(SaveData&);
};

TEST(SaveData, ValuesNoGameCanProduceBecomeTheNearestItCanAndNameTheirKey) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  // A whole number that fits in 32 bits but not the key's range goes to the nearest end:
  // 2147483647 as tutorialStage gives the last stage. Negative counters become 0, which is the
  // fresh value, so their expectations change nothing.
  const RangeCase cases[] = {
      {"levelNumber", "2147483647", [](SaveData& d) { d.levelNumber = game::kMaxLevelNumber; }},
      {"levelNumber", "1000001", [](SaveData& d) { d.levelNumber = game::kMaxLevelNumber; }},
      {"levelNumber", "-2147483648", [](SaveData& d) { d.levelNumber = 1; }},
      {"lastPlayedUniqueLevel", "2147483647", [](SaveData& d) { d.lastPlayedUniqueLevel = game::kUniqueLevelCount; }},
      {"lastPlayedUniqueLevel", "4", [](SaveData& d) { d.lastPlayedUniqueLevel = game::kUniqueLevelCount; }},
      {"lastPlayedUniqueLevel", "0", [](SaveData& d) { d.lastPlayedUniqueLevel = 1; }},
      {"tutorialStage", "99", [](SaveData& d) { d.tutorialStage = game::kLastTutorialStage; }},
      {"tutorialStage", "2147483647", [](SaveData& d) { d.tutorialStage = game::kLastTutorialStage; }},
      {"tutorialStage", "-5", [](SaveData& d) { d.tutorialStage = -1; }},
      {"playTime", "-5", [](SaveData& d) { d.playTime = 0.0f; }},
      {"playTime", "3e30", [](SaveData& d) { d.playTime = game::kMaxPlayTimeSeconds; }},
      {"strawberryLevel", "1000", [](SaveData& d) { d.strawberryLevel = game::kMaxTankLevel; }},
      {"lemonadeLevel", "-3", [](SaveData& d) { d.lemonadeLevel = 0; }},
      {"orangeLevel", "5", [](SaveData& d) { d.orangeLevel = game::kMaxTankLevel; }},
      {"playerLevel", "1000", [](SaveData& d) { d.playerLevel = game::kMaxPlayerLevel; }},
      {"stackLimitLevel", "-3", [](SaveData& d) { d.stackLimitLevel = 0; }},
      {"customerSlotsCount", "1000", [](SaveData& d) { d.customerSlotsCount = game::kMaxCustomerSlots; }},
      {"customerSlotsCount", "0", [](SaveData& d) { d.customerSlotsCount = 1; }},
      {"workerCount", "1000", [](SaveData& d) { d.workerCount = game::kMaxWorkerCount; }},
      {"workerCount", "-3", [](SaveData& d) { d.workerCount = 0; }},
      {"paidMoneyForZones", "[5,-5,-2147483648]", [](SaveData& d) { d.paidMoneyForZones[0] = 5; }},
      {"totalFruitCollected", "[-1,2,3]",
       [](SaveData& d) {
         d.totalFruitCollected = {0, 2, 3};
       }},
      {"totalFruitJuiceSold", "[1,-2147483648,3]",
       [](SaveData& d) {
         d.totalFruitJuiceSold = {1, 0, 3};
       }},
      {"totalCustomerCame", "-1", [](SaveData&) {}},
      {"totalMoneyMade", "-7", [](SaveData&) {}},
      {"totalMoneySpend", "-2147483648", [](SaveData&) {}},
      {"totalTrashedFruit", "-1", [](SaveData&) {}},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    SaveData written;
    std::string text = written.ToJson();
    const std::string key = std::string("\"") + c.key + "\":";
    // The index just past the colon. The quotes and colon in the search text make it match a whole
    // key only. For levelNumber in a fresh record this is 24.
    const size_t at = text.find(key) + key.size();
    // An array ends after its closing bracket, a single value before the next comma or brace. For
    // levelNumber that is 25, so only the character 1 is replaced.
    const size_t end = text[at] == '[' ? text.find(']', at) + 1 : text.find_first_of(",}", at);
    text.replace(at, end - at, c.value);

    const auto reading = SaveData::FromJson(text);
    SaveData expected;
    c.expect(expected);
    EXPECT_EQ(reading.outcome, SaveTextOutcome::Repaired);
    EXPECT_TRUE(reading.replacedValues);
    EXPECT_EQ(reading.data, expected) << reading.data.ToJson();
    // Has to hold before front() is called, which is undefined on an empty list.
    ASSERT_FALSE(reading.repairs.empty());
    // The text has just this one fault, so the first note must be about it.
    EXPECT_NE(reading.repairs.front().find(c.key), std::string::npos) << reading.repairs.front();
    // A repaired record must itself lie inside every range, or each later start would repair it
    // again.
    EXPECT_EQ(SaveData::FromJson(reading.data.ToJson()).outcome, SaveTextOutcome::Intact);
  }

  // The ends of every range, a negative balance and counters at the top are records of the game's own.
  SaveData edges;
  edges.coin = -5;
  edges.levelNumber = game::kMaxLevelNumber;
  edges.lastPlayedUniqueLevel = game::kUniqueLevelCount;
  edges.strawberryLevel = edges.lemonadeLevel = edges.orangeLevel = game::kMaxTankLevel;
  edges.playerLevel = game::kMaxPlayerLevel;
  edges.stackLimitLevel = game::kMaxStackLimitLevel;
  edges.customerSlotsCount = game::kMaxCustomerSlots;
  edges.workerCount = game::kMaxWorkerCount;
  edges.paidMoneyForZones.fill(kMost);
  edges.totalFruitCollected = edges.totalFruitJuiceSold = {kMost, kMost, kMost};
  edges.totalCustomerCame = edges.totalMoneyMade = edges.totalMoneySpend = edges.totalTrashedFruit = kMost;
  edges.playTime = game::kMaxPlayTimeSeconds;
  edges.tutorialStage = game::kLastTutorialStage;
  // The balance has no limits of its own: even the lowest 32-bit number must come back unchanged
  // and without a repair.
  for (int32_t coin : {-5, kMost, std::numeric_limits<int32_t>::min()}) {
    edges.coin = coin;
    const auto reading = SaveData::FromJson(edges.ToJson());
    // An intact reading has no notes, so front() is used only when there is one to show.
    EXPECT_EQ(reading.outcome, SaveTextOutcome::Intact) << (reading.repairs.empty() ? "" : reading.repairs.front());
    EXPECT_EQ(reading.data, edges);
  }
}

}  // namespace
