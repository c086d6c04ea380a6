#pragma once
// The local revenue attribution backend: the start and each event become JSON lines
// in <dataDir>/services/attribution.jsonl (shared with the install attribution).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/services/JsonLinesFile.h"
#include "engine/services/attribution/IRevenueAttribution.h"

namespace engine {

class World;

class LocalRevenueAttribution final : public IRevenueAttribution {
 public:
  LocalRevenueAttribution(World& world, const std::string& dataDir);

  static std::string FilePath(const std::string& dataDir);

  void Start() override;
  void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override;

  bool isStarted() const { return _started; }
  int32_t eventCount() const { return _events; }

 private:
  void Write(std::string_view kind, nlohmann::json fields);

  World& _world;
  JsonLinesFile _file;
  bool _started = false;
  bool _warnedBeforeStart = false;
  int32_t _events = 0;
};

}  // namespace engine
