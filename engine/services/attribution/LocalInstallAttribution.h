#pragma once
// The local install attribution backend: each call becomes a JSON line in
// <dataDir>/services/attribution.jsonl (shared with the revenue attribution). The
// API key itself is never written or logged, only whether one was given.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/services/JsonLinesFile.h"
#include "engine/services/attribution/IInstallAttribution.h"

namespace engine {

class World;

class LocalInstallAttribution final : public IInstallAttribution {
 public:
  LocalInstallAttribution(World& world, const std::string& dataDir);

  static std::string FilePath(const std::string& dataDir);

  IInstallAttribution& GetInstance(std::string_view apiKey) override;
  void SetAppStoreType(AppStoreType store) override;
  void Connect() override;

  bool hasInstance() const { return _hasInstance; }
  AppStoreType appStore() const { return _store; }
  int32_t connectCount() const { return _connects; }

 private:
  void Write(std::string_view kind, nlohmann::json fields);

  World& _world;
  JsonLinesFile _file;
  bool _hasInstance = false;
  AppStoreType _store = AppStoreType::Unset;
  int32_t _connects = 0;
};

}  // namespace engine
