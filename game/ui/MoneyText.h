#pragma once
// How money reads in rich-text labels: the coin sprite tag after an amount.

#include <cstdint>
#include <string>

namespace game {

inline constexpr const char* kMoneySpriteTag = "<sprite=\"MonnehBlack\" name=\"MonnehBlack\">";

// A gain: "+", the amount, then the coin.
inline std::string GainText(int64_t amount) { return "+" + std::to_string(amount) + kMoneySpriteTag; }

}  // namespace game
