/*
 * Converts a run's timeline to JSON text and back. The writer and the reader must agree on every
 * key, and the format number, checked before anything else is read, tells them apart when the
 * layout changes. Reading builds a complete timeline or returns nothing, with the reason passed
 * out through a pointer that may be null.
 */
#include "app/autopilot/AutoplayTimeline.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace app {

namespace {

using nlohmann::json;

// Times to the millisecond: enough for a plot, and the file stays small.
double Rounded(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

}  // namespace

std::string AutoplayTimeline::ToJson() const {
  json levelsOut = json::array();
  for (const Level& l : levels) {
    json coinsOut = json::array();
    // The pair starts with a number, so it becomes a two-element array, which the reader takes
    // apart by position.
    for (const auto& [t, balance] : l.coins) coinsOut.push_back({Rounded(t), balance});
    json stepsOut = json::array();
    for (const Step& s : l.steps) {
      json step = {{"t", Rounded(s.t)}, {"what", s.what}, {"kind", s.kind}, {"price", s.price}};
      // Written only when true; the reader fills in false for a missing key.
      if (s.ad) step["ad"] = true;
      stepsOut.push_back(std::move(step));
    }
    // A level that did not finish has a null end. The key is still there, because the reader looks
    // it up with at(), which throws when a key is absent.
    levelsOut.push_back({{"level", l.level},
                         {"start", Rounded(l.start)},
                         {"end", l.end ? json(Rounded(*l.end)) : json(nullptr)},
                         {"coins", std::move(coinsOut)},
                         {"steps", std::move(stepsOut)},
                         {"earned", l.earned},
                         {"spent", l.spent},
                         {"ads", {{"rewarded", l.rewardedAds}, {"interstitial", l.interstitialAds}}}});
  }
  const json out = {{"format", kFormat}, {"seed", seed}, {"lastGoal", lastGoal}, {"levels", std::move(levelsOut)}};
  return out.dump();
}

std::optional<AutoplayTimeline> AutoplayTimeline::FromJson(const std::string& text, std::string* why) {
  try {
    const json in = json::parse(text);
    // A text without a format number throws here and ends in the handler below, like other
    // malformed input.
    if (in.at("format").get<int>() != kFormat) {
      if (why) *why = "format " + in.at("format").dump() + ", not " + std::to_string(kFormat);
      return std::nullopt;
    }
    AutoplayTimeline timeline;
    timeline.seed = in.at("seed").get<uint64_t>();
    timeline.lastGoal = in.at("lastGoal").get<std::string>();
    for (const json& l : in.at("levels")) {
      Level level;
      level.level = l.at("level").get<int32_t>();
      level.start = l.at("start").get<double>();
      if (!l.at("end").is_null()) level.end = l.at("end").get<double>();
      for (const json& c : l.at("coins")) level.coins.emplace_back(c.at(0).get<double>(), c.at(1).get<int32_t>());
      for (const json& s : l.at("steps"))
        level.steps.push_back({s.at("t").get<double>(), s.at("what").get<std::string>(),
                               s.at("kind").get<std::string>(), s.at("price").get<int32_t>(), s.value("ad", false)});
      level.earned = l.at("earned").get<std::map<std::string, int64_t>>();
      level.spent = l.at("spent").get<std::map<std::string, int64_t>>();
      level.rewardedAds = l.at("ads").at("rewarded").get<int32_t>();
      level.interstitialAds = l.at("ads").at("interstitial").get<int32_t>();
      timeline.levels.push_back(std::move(level));
    }
    return timeline;
  } catch (const json::exception& e) {
    // Covers text that does not parse, missing keys and values of the wrong type alike; the levels
    // read so far are dropped.
    if (why) *why = e.what();
    return std::nullopt;
  }
}

}  // namespace app
