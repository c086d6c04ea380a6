#pragma once
// The texts that show money in rich-text labels: a price is the coin sprite then
// the amount, a gain is "+", the amount and the coin, a step the balance does not
// cover is free through an ad, and a kind at its last level shows MAX.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/FloatText.h"

namespace game {

inline constexpr const char* kMoneySpriteTag = "<sprite=\"MonnehBlack\" name=\"MonnehBlack\">";

// A gain: "+", the amount, then the coin.
inline std::string GainText(int64_t amount) { return "+" + std::to_string(amount) + kMoneySpriteTag; }

namespace MoneyText {

inline constexpr std::string_view kMoneyTag = kMoneySpriteTag;
inline constexpr std::string_view kFreeLabel = "<sprite=\"Rewarded\" name=\"Rewarded\">FREE";
inline constexpr std::string_view kMax = "MAX";

inline std::string Price(int32_t amount) { return std::string(kMoneyTag) + std::to_string(amount); }
inline std::string Price(float amount) { return std::string(kMoneyTag) + engine::FloatText(amount); }

}  // namespace MoneyText

}  // namespace game
