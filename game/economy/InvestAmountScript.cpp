#include "game/economy/InvestAmountScript.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/FloatText.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/core/SessionManager.h"

namespace game {

namespace {
// The whole text as a finite rate of no less than nothing, or no rate.
bool ParseRate(const std::string& text, float& out) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0f) return false;
  out = value;
  return true;
}
}  // namespace

float InvestAmountScript::GetMoneyToInvest() {
  _sessionManager = world().FindObjectOfType<SessionManager>();
  engine::RemoteConfig& remote = world().system<engine::Services>().remoteConfig();
  if (remote.IsReady()) {
    const std::string text = remote.GetValue(kRemoteKey, engine::FloatText(moneyPerScreenSecond));
    // A value that is not a number keeps the rate in force.
    if (!ParseRate(text, moneyPerScreenSecond))
      world().log().LogWarning(std::string("Remote ") + kRemoteKey + " is not a rate of coins: keeping the rate");
  }
  return _sessionManager ? _sessionManager->GetCurrentPlayTime() * moneyPerScreenSecond : 0.0f;
}

}  // namespace game
