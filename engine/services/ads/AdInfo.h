#pragma once
// What the ad mediation tells about one ad in its newer callbacks: which unit and
// network served it, where, and what it earned.

#include <cstdint>
#include <sstream>
#include <string>

namespace engine {

struct AdInfo {
  std::string auctionId;
  std::string adUnit;  // "interstitial", "rewarded_video" or "banner"
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::string country;
  double revenue = 0.0;  // USD; double because revenues of 1e-5 must compare and print exactly enough
  std::string precision;

  std::string ToString() const {
    std::ostringstream s;
    s << "AdInfo{auctionId: " << auctionId << ", adUnit: " << adUnit << ", adNetwork: " << adNetwork
      << ", instanceName: " << instanceName << ", instanceId: " << instanceId << ", country: " << country
      << ", revenue: " << revenue << ", precision: " << precision << "}";
    return s.str();
  }
};

}  // namespace engine
