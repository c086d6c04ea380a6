/*
 * Checks that a JSON-lines file stays readable when a write fails or an earlier one was cut short.
 * The tests append objects, or place a broken file by hand, and then compare the raw text and the
 * parsed objects. A line counts only once its line end is written.
 */
#include <gtest/gtest.h>

#include "JsonLines.h"
#include "engine/core/DebugLog.h"
#include "engine/services/JsonLinesFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestWorld.h"

using namespace engine;
using services_test::ReadText;

namespace {

class JsonLinesFileTest : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  DebugLog log;
  std::string path = folder.path + "/services/events.jsonl";
};

TEST_F(JsonLinesFileTest, ALineThatDoesNotFitOnTheDiskIsNotWrittenAtAll) {
  JsonLinesFile file(path, log);
  ASSERT_EQ(file.Append({{"n", 1}}), FileSystem::WriteResult::Written);
  const std::string before = ReadText(path);
  {
    // The first line takes 8 bytes with its line end, so the limit is 18, while the padding alone
    // needs 100. Leaving the inner block lifts the limit before the next append.
    testing_support::FileSizeLimit fullDisk(before.size() + 10);  // room for part of the next line only
    EXPECT_EQ(file.Append({{"n", 2}, {"padding", std::string(100, 'x')}}), FileSystem::WriteResult::Failed);
  }
  EXPECT_EQ(ReadText(path), before) << "cut back to where the line began";
  ASSERT_EQ(file.Append({{"n", 3}}), FileSystem::WriteResult::Written);
  const auto lines = JsonLinesFile::Read(path);
  ASSERT_EQ(lines.objects.size(), 2u);
  EXPECT_EQ(lines.objects[1]["n"], 3);
  EXPECT_EQ(lines.unreadable, 0u);
}

TEST_F(JsonLinesFileTest, ABrokenLastLineIsSkippedWhenReadAndCutOffBeforeTheNextAppend) {
  for (const char* broken : {"{\"n\":2,\"ha", "{\"n\":2}"}) {  // cut mid-object, or just before its line end
    FileSystem::WriteAllText(path, std::string("{\"n\":1}\n") + broken);
    const auto read = JsonLinesFile::Read(path);
    ASSERT_EQ(read.objects.size(), 1u) << broken;
    EXPECT_EQ(read.unreadable, 0u);

    JsonLinesFile file(path, log);
    ASSERT_EQ(file.Append({{"n", 3}}), FileSystem::WriteResult::Written);
    EXPECT_EQ(ReadText(path), "{\"n\":1}\n{\"n\":3}\n") << broken;
  }
  // With no line end anywhere, the cut goes back to the start of the file.
  FileSystem::WriteAllText(path, "no line end at all");
  JsonLinesFile file(path, log);
  file.Append({{"n", 1}});
  EXPECT_EQ(ReadText(path), "{\"n\":1}\n");
  EXPECT_TRUE(log.Contains("broken line"));
}

}  // namespace
