#pragma once
// What an autoplay run went through, level by level, in game time: the coin balance
// sampled now and then, every purchase, zone, bridge and the dock with its time and
// price, the coins by where they came from and what they went on, and the ads
// watched. `autoplay --timeline FILE` writes it; `balance` reads one per seed.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AutoplayTimeline {
  static constexpr int kFormat = 1;

  struct Step {
    double t = 0.0;     // game seconds since the level started
    std::string what;   // "purchase", "zone", "bridge" or "dock"
    std::string kind;   // a purchase's kind (PurchaseTally::kKinds); "first"/"second" for a bridge
    int32_t price = 0;  // coins; 0 for a purchase paid by an ad
    bool ad = false;    // a rewarded ad paid for it
  };
  struct Level {
    int32_t level = 0;
    double start = 0.0;                             // game seconds since the run started
    std::optional<double> end;                      // when the next level began; none if it did not finish
    std::vector<std::pair<double, int32_t>> coins;  // (t, balance), every few game seconds
    std::vector<Step> steps;
    std::map<std::string, int64_t> earned;  // by source: cup, tip, selling, investor, chest
    std::map<std::string, int64_t> spent;   // by kind: the purchase kinds and zone
    int32_t rewardedAds = 0;
    int32_t interstitialAds = 0;

    double seconds() const { return end ? *end - start : 0.0; }
  };

  uint64_t seed = 0;
  std::vector<Level> levels;
  std::string lastGoal;  // what the autopilot was doing when the run ended

  std::string ToJson() const;
  // Nothing when the text is not a timeline of this format; `why` says what is wrong.
  static std::optional<AutoplayTimeline> FromJson(const std::string& text, std::string* why = nullptr);
};

}  // namespace app
