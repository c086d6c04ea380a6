/*
 * Samples once a second which side the player is on and turns the two totals into one share at
 * quit. SetPlayerInside and SetPlayerOutside only flip a flag; CountTime, begun in Start, reads it
 * on each pass, so a visit that fits between two passes is not counted. InvestorMult stands apart
 * and touches none of that state.
 */
#include "game/analytics/AnalyticsManager.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/routines/Waits.h"
#include "engine/core/FloatText.h"
#include "engine/services/Services.h"

namespace game {

namespace {

// Accepts the text only as a whole: "1.5x" stops at the x and is refused, as are an empty text, a
// leading space, and "inf", which from_chars itself would take.
std::optional<float> ParseFloat(const std::string& text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

void AnalyticsManager::Start() { StartRoutine(CountTime()); }

engine::Routine AnalyticsManager::CountTime() {
  // The first second counts at once, so the split is defined from the start.
  for (;;) {
    if (_inside)
      _timeSpentInside += 1.0f;
    else
      _timeSpentOutside += 1.0f;
    co_await engine::Wait(1.0);
  }
}

std::optional<float> AnalyticsManager::InsideFraction() const {
  const float total = _timeSpentInside + _timeSpentOutside;
  // Keeps 0 / 0 out of the result; 3 seconds inside and 1 outside give 0.75.
  if (total <= 0.0f) return std::nullopt;
  return _timeSpentInside / total;
}

void AnalyticsManager::OnApplicationQuit() {
  // A duplicate that is not the singleton's instance must not send a second share.
  if (!isInstance()) return;
  const std::optional<float> fraction = InsideFraction();
  if (!fraction) {
    world().log().Log(std::string("analytics: ") + kInsidePercentEvent + " not sent: the run counted no time");
    return;
  }
  world().system<engine::Services>().analytics().AddDesignEvent(kInsidePercentEvent, *fraction);
}

float AnalyticsManager::InvestorMult(float current) {
  const engine::RemoteConfig& remote = world().system<engine::Services>().remoteConfig();
  if (!remote.IsReady()) return current;
  const std::string text = remote.GetValue(kInvestorMultKey, engine::FloatText(current));
  if (const std::optional<float> parsed = ParseFloat(text)) return *parsed;
  world().log().LogWarning(std::string("Remote ") + kInvestorMultKey + " is not a number: keeping " +
                           engine::FloatText(current));
  return current;
}

}  // namespace game
