#pragma once
// The texts a price shows in the shops: the coin sprite in front of a sum of coins,
// and the free offer of a step a rewarded ad pays for. Written out here rather than
// taken from the game, so a test notices when the game shows anything else.

#include <string>

namespace testing_support {

inline const std::string kFree = "<sprite=\"Rewarded\" name=\"Rewarded\">FREE";
inline const std::string kMoney = "<sprite=\"MonnehBlack\" name=\"MonnehBlack\">";

}  // namespace testing_support
