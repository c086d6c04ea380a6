#pragma once
// The names of the game's sounds: what GameSounds asks the AudioSystem to play and
// what the window's mixer holds a sound for.

#include <array>

namespace game::cues {

inline constexpr const char* kTreeShake = "tree-shake";
inline constexpr const char* kFruitFall = "fruit-fall";
inline constexpr const char* kFruitStack = "fruit-stack";
inline constexpr const char* kFruitBasket = "fruit-basket";
inline constexpr const char* kJuiceMade = "juice-made";
inline constexpr const char* kCupServed = "cup-served";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kZonePayment = "zone-payment";
inline constexpr const char* kPurchase = "purchase";
inline constexpr const char* kRefused = "refused";
inline constexpr const char* kZoneOpened = "zone-opened";
inline constexpr const char* kBridgeOpened = "bridge-opened";
inline constexpr const char* kInvestor = "investor";
inline constexpr const char* kLevelComplete = "level-complete";
inline constexpr const char* kTap = "tap";

inline constexpr std::array kAll = {kTreeShake,  kFruitFall,    kFruitStack,  kFruitBasket,   kJuiceMade,
                                    kCupServed,  kCoin,         kZonePayment, kPurchase,      kRefused,
                                    kZoneOpened, kBridgeOpened, kInvestor,    kLevelComplete, kTap};

}  // namespace game::cues
