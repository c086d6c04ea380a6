/*
 * Checks that a very long log line is cut short with its full byte count noted, and that the next
 * line is kept whole.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DebugLog.h"

namespace {

TEST(DebugLog, AHugeLineIsCutShortAtACharacterBoundary) {
  engine::DebugLog log;
  std::string huge = "x";
  for (int i = 0; i < 500000; ++i) huge += "\xC3\xA9";  // é, two bytes each
  log.LogWarning(huge);
  const std::string& kept = log.lines().back().text;
  EXPECT_LT(kept.size(), engine::DebugLog::kMaxLineBytes + 40);
  EXPECT_NE(kept.find("... (1000001 bytes)"), std::string::npos) << kept.substr(kept.size() - 40);
  const std::string head = kept.substr(0, kept.find("..."));
  // One byte for x plus whole two-byte characters gives an odd length.
  EXPECT_EQ(head.size() % 2, 1u) << "no é split in half";
  log.Log("short");
  EXPECT_EQ(log.lines().back().text, "short");
}

}  // namespace
