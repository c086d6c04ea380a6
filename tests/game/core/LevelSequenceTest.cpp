/*
 * Checks that the generator gives 1000 entries in the promised order, and that the JSON form of a
 * sequence is written and read strictly. The generator tests seed Random with fixed numbers, so a
 * failure repeats on the next run. The JSON tests take an empty optional as a refusal, and a table
 * pairs each text with the list it must give.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DebugLog.h"
#include "engine/core/Random.h"
#include "game/core/LevelSequenceData.h"

namespace {

TEST(LevelSequence, GeneratedSequenceStartsInOrderAndNeverRepeatsANeighbour) {
  // 1 is the one count where neighbours have to repeat, and 600 is more than half of 1000, so its
  // second pass is cut short.
  for (int32_t count : {1, 3, 7, 600}) {
    engine::Random random(42);
    engine::DebugLog log;
    const auto seq = game::GenerateLevelSequence(count, random, log);
    ASSERT_EQ(seq.size(), 1000u);
    for (int32_t k = 0; k < count; ++k) EXPECT_EQ(seq[static_cast<size_t>(k)], k + 1);
    // The opening run plus 1000 / count whole passes, cut at the fixed length: for 7 that is 7 +
    // 142 * 7 = 1001, so 1000.
    const size_t filled = std::min<size_t>(1000, static_cast<size_t>(count + 1000 / count * count));
    for (size_t k = 0; k < seq.size(); ++k) {
      if (k >= filled) {
        EXPECT_EQ(seq[k], 0) << "past the last whole pass";
        continue;
      }
      ASSERT_GE(seq[k], 1);
      ASSERT_LE(seq[k], count);
      if (count > 1 && k > 0) {
        ASSERT_NE(seq[k], seq[k - 1]) << "at " << k;
      }
    }
    // After the opening run, each pass is a permutation of all unique levels.
    if (count > 1 && 2 * count <= 1000) {
      // Entries count to 2 * count - 1 are the first pass after the opening run, 7 to 13 for a
      // count of 7; a repeated level would shrink the set.
      const std::set<int32_t> pass(seq.begin() + count, seq.begin() + 2 * count);
      EXPECT_EQ(pass.size(), static_cast<size_t>(count));
    }
    EXPECT_TRUE(log.Contains(std::to_string(filled)));
  }
}

TEST(LevelSequence, ZeroLevelsLeavesZerosAndJsonRoundTrips) {
  engine::Random random(1);
  engine::DebugLog log;
  EXPECT_EQ(game::GenerateLevelSequence(0, random, log), std::vector<int32_t>(1000, 0));
  const game::LevelSequenceData data{{1, 2, 3}};
  EXPECT_EQ(data.ToJson(), R"({"levelSequence":[1,2,3]})");
  EXPECT_EQ(game::LevelSequenceData::FromJson(data.ToJson())->levelSequence, data.levelSequence);
  EXPECT_FALSE(game::LevelSequenceData::FromJson("not json"));
  EXPECT_FALSE(game::LevelSequenceData::FromJson(R"({"levelSequence":[1,"x"]})"));
}

// The reader takes the numbers off the parser without a document; it must accept
// and refuse exactly what the document form would.
TEST(LevelSequence, ReadingAcceptsOnlyAnObjectWithAnIntegerArray) {
  using Levels = std::optional<std::vector<int32_t>>;
  // nullopt means the text must be refused, while an empty list is a valid result. A repeated key
  // takes its last value: [1] then [4,5] gives 4 and 5, but [1] then 3 is refused.
  const std::vector<std::pair<std::string, Levels>> cases = {
      {R"({"other":{"levelSequence":[9]},"levelSequence":[2,1],"x":[[3]]})", std::vector<int32_t>{2, 1}},
      {R"({"levelSequence":[]})", std::vector<int32_t>{}},
      {"{\"levelSequence\":[-3,0,10]}\n", std::vector<int32_t>{-3, 0, 10}},
      {R"( { "levelSequence" : [ 7 , 8 ] } )", std::vector<int32_t>{7, 8}},
      {R"({"levelSequence":[1234567890]})", std::vector<int32_t>{1234567890}},
      {R"({"levelSequence":[1,]})", std::nullopt},
      {R"({"levelSequence":[1,,2]})", std::nullopt},
      {R"({"levelSequence":[01]})", std::nullopt},
      {R"({"levelSequence":[-]})", std::nullopt},
      {R"({"levelSequence":[1],"levelSequence":[4,5]})", std::vector<int32_t>{4, 5}},
      {R"({"levelSequence":[1,2]} trailing)", std::nullopt},
      {R"({"levelSequence":[1,2])", std::nullopt},
      {R"([{"levelSequence":[1,2]}])", std::nullopt},
      {R"({"levelSequence":{"a":[1]}})", std::nullopt},
      {R"({"levelSequence":[1],"levelSequence":3})", std::nullopt},
      {R"({"levelSequence":[1,[2]]})", std::nullopt},
      {R"({"levelSequence":[1,{"a":2}]})", std::nullopt},
      {R"({"levelSequence":[1,2.5]})", std::nullopt},
      {R"({"levelSequence":[true]})", std::nullopt},
      {R"({"sequence":[1,2]})", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    const auto data = game::LevelSequenceData::FromJson(text);
    // A mismatch ends the test here, because *expected below needs a value whenever data has one.
    ASSERT_EQ(data.has_value(), expected.has_value()) << text;
    if (data) EXPECT_EQ(data->levelSequence, *expected) << text;
  }
}

}  // namespace
