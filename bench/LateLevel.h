#pragma once
// Reaching a late first level, for the benchmarks that time one: the autopilot plays a
// fresh save until 13 of the 16 zones are open (every tank, slot and worker are bought
// by then, and most of the furniture), then half a minute on, so the fruit it shook
// lies about and the store is full.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/FileSystem.h"

namespace bench {

inline constexpr int kLateLevelOpenZones = 13;
inline constexpr const char* kLateLevelNotReached = "the autopilot did not open 13 zones within an hour";

// Zones the save in the data folder has open.
inline int OpenZones(const std::string& dataDir) {
  const auto text = engine::FileSystem::ReadAllText(dataDir + "/Saves/app_data.dat");
  const auto save = nlohmann::json::parse(text.value_or(""), nullptr, false);
  int open = 0;
  if (save.is_object() && save.contains("zonesOpened"))
    for (const auto& zone : save["zonesOpened"]) open += zone.is_boolean() && zone.get<bool>() ? 1 : 0;
  return open;
}

// Plays frames (`frame()` plays one, the autopilot's input first) until the level is
// late; false when that takes more than an hour of play.
template <class PlayFrame>
bool PlayToLateLevel(const std::string& dataDir, PlayFrame frame) {
  constexpr int kMostFrames = 60 * 60 * 60;  // an hour of play
  constexpr int kWarmUpFrames = 60 * 30;     // half a minute on
  int frames = 0;
  for (; frames < kMostFrames && !(frames % 60 == 0 && OpenZones(dataDir) >= kLateLevelOpenZones); ++frames) frame();
  if (frames == kMostFrames) return false;
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  return true;
}

}  // namespace bench
