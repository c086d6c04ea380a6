#pragma once
// The local analytics backend: every event becomes one JSON object on its own line
// of <dataDir>/services/analytics.jsonl, with its kind, the fields sent and the game
// time, so a run can be checked afterwards with any JSON tool.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/services/JsonLinesFile.h"
#include "engine/services/analytics/IAnalytics.h"

namespace engine {

class World;

class LocalAnalytics final : public IAnalytics {
 public:
  LocalAnalytics(World& world, const std::string& dataDir);

  static std::string FilePath(const std::string& dataDir);
  const std::string& path() const { return _file.path(); }
  bool isInitialized() const { return _initialized; }

  void Initialize() override;
  // The defaults repeat the interface's, so calls on this class read the same.
  void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                           std::string_view progression02 = {}, std::string_view progression03 = {}) override;
  void AddDesignEvent(std::string_view eventId, std::optional<float> value = std::nullopt) override;
  void AddAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) override;
  void ForwardImpressionData(const ImpressionData& impression) override;

 private:
  void Write(std::string_view kind, nlohmann::json fields);

  World& _world;
  JsonLinesFile _file;
  bool _initialized = false;
  bool _warnedBeforeInitialize = false;
};

}  // namespace engine
