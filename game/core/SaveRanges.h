#pragma once
// The values of the save record that the game can ever produce. A file that holds
// anything else was not written by this game (or by one with other content), and
// reading it takes the nearest value inside the range instead (the original is kept
// aside by the save system).
//
// Some ranges come from the shipped content, which the reader of the file does not
// see: those are fixed here to match it, and a test checks them against the shipped
// settings (content/GameContent.h checks the level count at compile time). Content
// that grows a table must raise its bound here.

#include <cstdint>

namespace game {

// Level numbers start at 1. A level takes minutes to play, so a million is decades of
// play without a break, and below it all level arithmetic fits an int with room to
// spare: the dearest zone of the shipped prices (1,000 growing by 0.35 a level) costs
// about 350 million there, its flower patch pays 1.5 times that, and levelNumber + 1
// and the level-sequence index stay far from the top. Finishing the last level keeps
// the player on it.
inline constexpr int32_t kMaxLevelNumber = 1'000'000;

// The unique level scenes of the shipped content (Level1 to Level3).
inline constexpr int32_t kUniqueLevelCount = 3;

// -1: the tutorial has not begun; then the tutorial's stages up to the last
// (game/tutorial/Stages.h checks this against its own list).
inline constexpr int32_t kTutorialNotBegunStage = -1;
inline constexpr int32_t kLastTutorialStage = 13;

// Upgrade levels, from 0 up to the last row of their table in the shipped settings:
// five tank levels, six speed and six stack levels. Customer slots start at one and go
// up to the number of slot prices (five); workers go up to the last index of the
// worker prices (three).
inline constexpr int32_t kMaxTankLevel = 4;
inline constexpr int32_t kMaxPlayerLevel = 5;
inline constexpr int32_t kMaxStackLimitLevel = 5;
inline constexpr int32_t kMinCustomerSlots = 1;
inline constexpr int32_t kMaxCustomerSlots = 5;
inline constexpr int32_t kMaxWorkerCount = 3;

// Seconds of play: over thirty years without a break, far beyond any player, and a
// float there still counts to the minute.
inline constexpr float kMaxPlayTimeSeconds = 1e9f;

}  // namespace game
