#pragma once
// The placement a rewarded video was shown for, with the reward set up for it.

#include <cstdint>
#include <string>

namespace engine {

struct AdPlacement {
  std::string placementName;
  std::string rewardName;
  int32_t rewardAmount = 0;

  std::string ToString() const {
    return "AdPlacement{placementName: " + placementName + ", rewardName: " + rewardName +
           ", rewardAmount: " + std::to_string(rewardAmount) + "}";
  }
};

}  // namespace engine
