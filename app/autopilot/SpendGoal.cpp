/*
 * Carries one purchase at a time from choice to closed window. IsWanted and Act both ask Choose,
 * but Act copies the result into _offer and the later steps work from that copy, whatever the shop
 * shows by then. Opening a step stamps _stepSince, so the taps on buy and close can wait for the
 * window to settle. Finish clears the step and starts the pause before the next choice.
 */
#include "app/autopilot/SpendGoal.h"

#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/session/SessionManager.h"
#include "game/store/BoxTrigger.h"

namespace app {

namespace {

// Seats bring customers, so a free step goes to them first, then to the lemonade.
int AdPreference(const ShopOffer& offer) {
  // A lower number is preferred; kinds not listed share the last rank, where store order decides.
  if (offer.kind == "customerSlot") return 0;
  if (offer.kind == "lemonadeTank") return 1;
  if (offer.kind == "worker") return 2;
  return 3;
}

}  // namespace

// One pass finds both the cheapest affordable offer and the best free one. The strict comparisons
// keep the first of equals: with 50 coins and offers at 40, 30 and 30, the first 30 wins. On
// false, chosen is left as it was.
bool SpendGoal::Choose(const GameView& view, ShopOffer& chosen) const {
  const game::SessionManager* session = view.session();
  if (!session || !session->isInitialised()) return false;
  const int32_t coins = session->heldRecord().coin;
  const ShopOffer* best = nullptr;
  const ShopOffer* free = nullptr;
  const std::vector<ShopOffer>& offers = _shop.Offers();
  for (const ShopOffer& offer : offers) {
    if (offer.price == ShopOffer::Price::Coins && offer.cost <= coins) {
      if (!best || offer.cost < best->cost) best = &offer;
    } else if (offer.price == ShopOffer::Price::Free) {
      if (!free || AdPreference(offer) < AdPreference(*free)) free = &offer;
    }
  }
  if (best) {
    chosen = *best;
    return true;
  }
  // Reached only when no coin offer is affordable, so an ad never replaces a purchase. _lastAd
  // starts at -1e9, which lets the first ad go without the 90 second wait.
  const bool adReady = _world.system<engine::Services>().ads().IsRewardedVideoAvailable();
  if (free && adReady && view.now() - _lastAd >= kAdPause) {
    chosen = *free;
    return true;
  }
  return false;
}

bool SpendGoal::IsWanted(const GameView& view) const {
  // A purchase under way stays wanted whatever the balance now says; otherwise paying the last
  // coins would leave the window open.
  if (_step != Step::None) return true;
  _sight.Refresh();
  // Between two purchases it keeps the player in the store while more is affordable.
  if (!_sight.playerInside()) return false;
  const game::SessionManager* session = view.session();
  if (!session || !session->isInitialised()) return false;
  // Tips and crates first: the serving goal picks them up.
  if (_sight.Crate()) return false;
  ShopOffer offer;
  return Choose(view, offer);
}

// True means the step is over, not that a tap was made: a missing or hidden button counts as done,
// so the caller moves on instead of waiting for it.
bool SpendGoal::TapButton(Hands& hands, const engine::Button* button) {
  const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || !button->sceneObject().activeInHierarchy()) return true;  // nothing left to press
  const engine::Rect r = rect->screenRect();
  return hands.Tap({r.x + 0.5f * r.width, r.y + 0.5f * r.height});
}

bool SpendGoal::TapOpener(Hands& hands, const ShopOffer& offer) {
  if (offer.opener == ShopOffer::Opener::WorldPoint)
    return hands.TapWorld(offer.open->transform().position() + engine::Vector3{0.0f, 0.1f, 0.0f});
  return TapButton(hands, offer.open->GetComponent<engine::Button>());
}

void SpendGoal::Finish(const GameView& view) {
  _step = Step::None;
  _lastDone = view.now();
}

// True means there is still a window to close, so the goal goes on with the Close step. From Close
// itself it ends at once, which keeps a stuck window from looping.
bool SpendGoal::GiveUp(const GameView& view) {
  if (_step == Step::None || _step == Step::Close) {  // closing did not work either: left out a while
    Finish(view);
    return false;
  }
  CloseOrFinish(view);
  return _step == Step::Close;
}

void SpendGoal::CloseOrFinish(const GameView& view) {
  if (_offer.close && _offer.close->sceneObject().activeInHierarchy()) {
    _step = Step::Close;
    _stepSince = view.now();
    return;
  }
  Finish(view);
}

void SpendGoal::Act(const GameView& view, Hands& hands, AutopilotCounters&) {
  const double now = view.now();
  if (_step == Step::None) {
    // The pause runs from the last Finish, so a dropped purchase delays the next one just as a
    // completed one does.
    if (now - _lastDone < kPause) {
      _activity = "looking";
      hands.Lift();
      return;
    }
    if (!Choose(view, _offer)) return;
    _step = Step::Open;
    _stepSince = now;
  }
  // Objects of a level that has gone are not touched.
  if (!_world.FindComponentById(_offer.buy->instanceId())) {
    Finish(view);
    return;
  }
  _activity = (_offer.price == ShopOffer::Price::Free ? "watching an ad for " : "buying ") + _offer.kind;
  switch (_step) {
    case Step::None:
      break;
    case Step::Open:
      if (TapOpener(hands, _offer)) {
        _step = Step::Buy;
        _stepSince = now;
      }
      break;
    case Step::Buy:
      // Counted from the tap that opened the window, so the buy button is neither judged nor
      // pressed while it may still be moving.
      if (now - _stepSince < kSettle) {
        hands.Lift();
        break;
      }
      if (!_offer.buy->sceneObject().activeInHierarchy()) {  // nothing to buy there after all
        CloseOrFinish(view);
        break;
      }
      if (TapButton(hands, _offer.buy)) {
        if (_offer.price == ShopOffer::Price::Free) {
          // The 90 seconds between ads count from this press, not from the reward.
          _lastAd = now;
          _adKind = _offer.kind;
        }
        _step = Step::Close;
        _stepSince = now;
      }
      break;
    case Step::Close:
      if (now - _stepSince < kSettle) {
        hands.Lift();
        break;
      }
      // A close button already gone also returns true here, so a window that closed by itself ends
      // the purchase.
      if (TapButton(hands, _offer.close)) Finish(view);
      break;
  }
}

}  // namespace app
