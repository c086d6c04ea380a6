#include "game/economy/InvestAmountScript.h"

#include "engine/core/World.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/RecordKeeper.h"

namespace game {

float InvestAmountScript::GetMoneyToInvest() {
  // A negative rate would take coins from a player who accepts: the rate in force stays.
  const float rate = AnalyticsManager::Instance(world()).InvestorMult(moneyPerScreenSecond);
  if (rate >= 0.0f) moneyPerScreenSecond = rate;
  const RecordKeeper& keeper = world().system<RecordKeeper>();
  return keeper.record() ? keeper.CurrentPlayTime() * moneyPerScreenSecond : 0.0f;
}

}  // namespace game
