#include "game/economy/InvestAmountScript.h"

#include "engine/core/World.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/SessionManager.h"

namespace game {

float InvestAmountScript::GetMoneyToInvest() {
  _sessionManager = world().FindObjectOfType<SessionManager>();
  // A negative rate would take coins from a player who accepts: the rate in force stays.
  const float rate = AnalyticsManager::Instance(world()).InvestorMult(moneyPerScreenSecond);
  if (rate >= 0.0f) moneyPerScreenSecond = rate;
  return _sessionManager ? _sessionManager->GetCurrentPlayTime() * moneyPerScreenSecond : 0.0f;
}

}  // namespace game
