/*
 * Reads the two keys on waking, then runs the start-up steps as a routine that uses them. The keys
 * are kept as optionals, so an absent one travels on as empty: the listener is still handed it,
 * while the attribution connect returns early. AttributionConnect serves both the start-up and
 * each resume, so it can run many times in one run.
 */
#include "game/ads/ZelvorSDKInitializer.h"

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/services/Services.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdMediationListener.h"

namespace game {

void ZelvorSDKInitializer::Awake() {
  // Only a parentless object is marked to outlive a level load; one under a parent is left alone.
  if (!transform().parent()) world().DontDestroyOnLoad(sceneObject());
  LoadKeys();
  // The inner call creates this class's routine and the outer one is the engine's overload that
  // runs it; the using declaration in the header keeps that overload from being hidden. The keys
  // must be loaded by now, since the routine reads them.
  StartRoutine(StartRoutine());
}

void ZelvorSDKInitializer::LoadKeys() {
  engine::DebugLog& log = world().log();
  const engine::ServiceKeys keys =
      engine::ServiceKeys::Load(KeysFilePath(world().application().dataPath), log, environment);
  _adAppKey = keys.adAppKey();
  _attributionKey = keys.attributionDevKey();
  log.Log("service keys: " + keys.Describe());
  if (!_adAppKey)
    log.LogWarning("service keys: " + std::string(engine::ServiceKeys::AdAppKeyName) + " is missing (set it in " +
                   KeysFilePath(world().application().dataPath) + " or " +
                   std::string(engine::ServiceKeys::AdAppKeyVariable) + "); ads stay off this run");
  if (!_attributionKey)
    log.LogWarning("service keys: " + std::string(engine::ServiceKeys::AttributionKeyName) + " is missing (set it in " +
                   KeysFilePath(world().application().dataPath) + " or " +
                   std::string(engine::ServiceKeys::AttributionKeyVariable) +
                   "); install attribution stays off this run");
}

engine::Routine ZelvorSDKInitializer::StartRoutine() {
  engine::World& w = world();
  engine::Services& services = w.system<engine::Services>();
  if (!adMediationListener) adMediationListener = w.FindObjectOfType<AdMediationListener>();
  if (adMediationListener)
    adMediationListener->Initialize(_adAppKey);
  else
    w.log().LogWarning("ZelvorSDKInitializer: no AdMediationListener in the scene; ads stay off");
  services.ads().SetPauseGame(true);
  services.revenueAttribution().Start();
  services.analytics().Initialize();
  AdManager::Instance(w);
  // Asked once so the configuration starts settling early; the session reads it later.
  static_cast<void>(services.remoteConfig().IsReady());
  services.SubscribeAnalyticsToImpressionData();
  AttributionConnect();
  // This wait also makes the function a coroutine; with no co_await in it, the body would have to
  // return a Routine itself.
  co_await engine::NextFrame();
}

void ZelvorSDKInitializer::OnApplicationPause(bool paused) {
  // Back from the background counts as a new session for install attribution.
  if (!paused) AttributionConnect();
}

void ZelvorSDKInitializer::AttributionConnect() {
  // Also guards the dereference below, undefined on an empty optional, should a resume arrive
  // before the keys are loaded.
  if (!_attributionKey) return;  // warned about at start-up
  engine::IInstallAttribution& attribution =
      world().system<engine::Services>().installAttribution().GetInstance(*_attributionKey);
  attribution.SetAppStoreType(engine::AppStoreType::GooglePlay);
  attribution.Connect();
}

}  // namespace game
