#pragma once
// Measures how the player splits the run's time between the store and the island,
// and reports the share spent in the store when the application quits. Also the
// reader of the remote "investor_mult" tuning value. Counts cover one run and are
// not saved.

#include <optional>

#include "game/core/Singleton.h"

namespace game {

class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  static constexpr const char* kTypeName = "AnalyticsManager";
  static constexpr const char* kInsidePercentEvent = "inside_percent";
  static constexpr const char* kInvestorMultKey = "investor_mult";

  // Called whenever the player enters or leaves the store.
  void SetPlayerInside() { _inside = true; }
  void SetPlayerOutside() { _inside = false; }

  void Start() override;
  void OnApplicationQuit() override;

  bool isInside() const { return _inside; }
  float timeSpentInside() const { return _timeSpentInside; }
  float timeSpentOutside() const { return _timeSpentOutside; }
  // Share of counted seconds spent in the store, 0 to 1; none before any second counted.
  std::optional<float> InsideFraction() const;

  // Coins an investor offers per second of play: the remote value when the remote
  // configuration is ready and holds a number, else `current`.
  float InvestorMult(float current);

 private:
  engine::Routine CountTime();

  bool _inside = true;  // every level starts with the player in the store
  float _timeSpentInside = 0.0f;
  float _timeSpentOutside = 0.0f;
};

}  // namespace game
