#include "game/audio/GameSounds.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/GameCues.h"
#include "game/audio/SoundSettingsKeeper.h"
#include "game/core/EventManager.h"
#include "game/player/JoystickPlayerMovementController.h"

namespace game {

namespace {

// Payments towards a zone come every frame while the player stands on it: a soft,
// even tick, not a rattle.
constexpr float kZonePaymentGain = 0.45f;
constexpr double kZonePaymentTickSeconds = 0.09;

}  // namespace

void GameSounds::OnEnable() {
  world().system<SoundSettingsKeeper>();  // the player's choices, read once per game
  engine::AudioSystem& audio = world().system<engine::AudioSystem>();
  audio.SetMusicWanted(true);

  EventManager& events = world().system<EventManager>();
  _events.Add(events.TreeShook, [this] { Play(cues::kTreeShake); });
  _events.Add(events.FruitFell, [this] { Play(cues::kFruitFall); });
  _events.Add(events.FruitStacked, [this] { Play(cues::kFruitStack); });
  _events.Add(events.FruitStored, [this](int32_t) { Play(cues::kFruitBasket); });
  _events.Add(events.FruitThrownAway, [this] { Play(cues::kFruitBasket); });  // into the sell box
  _events.Add(events.JuiceMade, [this] { Play(cues::kJuiceMade); });
  _events.Add(events.CupHandedOver, [this](engine::Vector3 at) { PlayAt(cues::kCupServed, at); });
  _events.Add(events.CoinCollected, [this](int32_t coins) {
    if (coins > 0) Play(cues::kCoin);
  });
  _events.Add(events.PaidForZone, [this](int32_t, int32_t) {
    const double now = world().time().realtimeAsDouble();
    if (now - _lastZonePaymentTick < kZonePaymentTickSeconds) return;
    _lastZonePaymentTick = now;
    Play(cues::kZonePayment, kZonePaymentGain);
  });
  _events.Add(events.PurchaseMade, [this] { Play(cues::kPurchase); });
  _events.Add(events.ZonesOpenedChanged, [this](const auto&) { Play(cues::kZoneOpened); });
  _events.Add(events.FactHappened, [this](GameFact fact) {
    if (fact == GameFact::FirstBridgeOpened || fact == GameFact::SecondBridgeOpened || fact == GameFact::DockOpened)
      Play(cues::kBridgeOpened);
  });
  _events.Add(events.InvestorArrived, [this] { Play(cues::kInvestor); });
  _events.Add(events.RewardedAdUnavailable, [this] { Play(cues::kRefused); });
  _events.Add(events.LevelCompleted, [this] { Play(cues::kLevelComplete); });
  _events.Add(world().system<engine::UiSystem>().buttonTapped,
              [this](const engine::Button&, bool taken) { Play(taken ? cues::kTap : cues::kRefused); });
}

void GameSounds::OnDisable() {
  _events.Clear();
  world().system<engine::AudioSystem>().SetMusicWanted(false);
}

void GameSounds::Play(const char* cue, float gain) { world().system<engine::AudioSystem>().Play(cue, gain); }

// The listener is the character on the island; inside the store (where it is put
// away) everything is near enough to sound in full.
void GameSounds::PlayAt(const char* cue, engine::Vector3 at) {
  engine::AudioSystem& audio = world().system<engine::AudioSystem>();
  const auto* player = world().FindObjectOfType<JoystickPlayerMovementController>();
  if (!player) return audio.Play(cue);
  audio.SetListener(player->transform().position());
  audio.PlayAt(cue, at);
}

}  // namespace game
