#pragma once
// Starts the outside services once per run, in a fixed order: the ad mediation
// (through AdMediationListener), its game pause while an ad is on screen, the
// revenue attribution, analytics, the ad manager, the impression forwarding to
// analytics, and the install attribution, which is connected again on every
// return from the background. The two start-up keys come from services.json in
// the application's data folder or from the environment (ServiceKeys); a missing
// key is warned about once and its service stays off. Keys are never logged.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/ServiceKeys.h"

namespace game {

class AdMediationListener;

class ZelvorSDKInitializer : public engine::Component {
 public:
  // Set in the scene; else the first listener found when the start-up runs.
  AdMediationListener* adMediationListener = nullptr;
  // Where keys not in services.json are looked up; tests hand in their own.
  engine::ServiceKeys::Environment environment = engine::ServiceKeys::ProcessEnvironment();

  void Awake() override;
  void OnApplicationPause(bool paused) override;

  using engine::Component::StartRoutine;
  // The start-up steps, all in the frame the component wakes; ends a frame later.
  engine::Routine StartRoutine();
  // Connects the install attribution with its key for the Google Play store.
  void AttributionConnect();

  static std::string KeysFilePath(const std::string& dataPath) { return dataPath + "/services.json"; }

 private:
  void LoadKeys();

  std::optional<std::string> _adAppKey;
  std::optional<std::string> _attributionKey;
};

}  // namespace game
