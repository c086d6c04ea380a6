/*
 * Turns the figures of a finished run into one JSON object or one line of text. Both walk the
 * counters in their stored order and share the same number formatting.
 */
#include "app/autopilot/AutoplayReport.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/FloatText.h"

namespace app {

namespace {
// Whole counts print as integers.
nlohmann::ordered_json Number(double v) {
  // Below 9e15 a double holds whole numbers exactly, so the cast loses nothing: 3.0 prints as 3,
  // while 2.5 stays as it is.
  if (std::floor(v) == v && std::fabs(v) < 9e15) return static_cast<int64_t>(v);
  return v;
}
}  // namespace

std::string AutoplayReport::ToJson() const {
  nlohmann::ordered_json j;
  j["seed"] = seed;
  j["gameSeconds"] = Number(std::round(gameSeconds * 1000.0) / 1000.0);
  j["frames"] = frames;
  j["level"] = level;
  j["levelsCompleted"] = levelsCompleted;
  j["gameSecondsPerLevel"] = nlohmann::ordered_json::array();
  for (const double seconds : gameSecondsPerLevel)
    j["gameSecondsPerLevel"].push_back(Number(std::round(seconds * 1000.0) / 1000.0));
  j["coins"] = coins;
  // A counter named "group.name" goes into the object "group".
  for (const auto& [name, value] : counters.values()) {
    // Only the first dot splits: "a.b.c" becomes key "b.c" inside object "a". Objects are created
    // on first use.
    const size_t dot = name.find('.');
    if (dot == std::string::npos) j[name] = Number(value);
    else j[name.substr(0, dot)][name.substr(dot + 1)] = Number(value);
  }
  return j.dump();
}

std::string AutoplayReport::Summary() const {
  std::ostringstream out;
  out << "autoplay: " << static_cast<int64_t>(std::round(gameSeconds)) << " game seconds, level " << level << ", "
      << coins << " coins";
  for (const auto& [name, value] : counters.values()) out << ", " << name << " " << Number(value).dump();
  return out.str();
}

}  // namespace app
