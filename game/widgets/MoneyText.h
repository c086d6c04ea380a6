#pragma once
// The texts that show money in rich-text labels: a price is the coin sprite then
// the amount, a step the balance does not cover is free through an ad, and a
// kind at its last level shows MAX; a gain is a plus, the amount and the coin.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/FloatText.h"

namespace game::MoneyText {

inline constexpr std::string_view kMoneyTag = "<sprite=\"MonnehBlack\" name=\"MonnehBlack\">";
inline constexpr std::string_view kFreeLabel = "<sprite=\"Rewarded\" name=\"Rewarded\">FREE";
inline constexpr std::string_view kMax = "MAX";

inline std::string Price(int32_t amount) { return std::string(kMoneyTag) + std::to_string(amount); }
inline std::string Price(float amount) { return std::string(kMoneyTag) + engine::FloatText(amount); }
// A gain: "+", the amount, then the coin.
inline std::string Gain(int64_t amount) { return "+" + std::to_string(amount) + std::string(kMoneyTag); }

}  // namespace game::MoneyText
