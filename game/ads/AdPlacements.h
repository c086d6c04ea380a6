#pragma once
// The placement names gameplay passes to AdManager, one per place in the game that
// asks for an ad. Ad reports and analytics group by these texts, so they never change.

#include <string_view>

namespace game {

struct AdPlacements {
  // Interstitials.
  static constexpr std::string_view OpenTreeInter = "openTreeInter";  // a tree's whole crop has fallen
  static constexpr std::string_view InStoreInter = "inStoreInter";    // an affordable in-store upgrade is bought
  // Rewarded videos: the reward is the thing the player could not afford, for free.
  static constexpr std::string_view TankUpgradeRewarded = "tankUpgradeRewarded";
  static constexpr std::string_view SpeedRewarded = "speedRewarded";
  static constexpr std::string_view StackRewarded = "stackRewarded";
  static constexpr std::string_view FurnitureRewarded = "furnitureRewarded";
  static constexpr std::string_view InvestorRewarded = "investorRewarded";  // the investor's offered coins
};

}  // namespace game
