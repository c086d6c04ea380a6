/*
 * Records install attribution calls as JSON lines through Write, which adds the sdk name, game
 * time and frame. Connect needs an earlier GetInstance with a non-empty key; SetAppStoreType has
 * no such condition, but must come before Connect for the store to appear in the connect record.
 */
#include "engine/services/attribution/LocalInstallAttribution.h"

#include "engine/core/World.h"

namespace engine {

LocalInstallAttribution::LocalInstallAttribution(World& world, const std::string& dataDir)
    : _world(world), _file(FilePath(dataDir), world.log()) {}

std::string LocalInstallAttribution::FilePath(const std::string& dataDir) {
  return dataDir + "/services/attribution.jsonl";
}

IInstallAttribution& LocalInstallAttribution::GetInstance(std::string_view apiKey) {
  // An empty key changes no state, so an instance selected earlier stays usable.
  if (apiKey.empty()) {
    _world.log().LogError("install attribution: GetInstance without an API key; attribution stays off");
    return *this;
  }
  _hasInstance = true;
  Write("instance", nlohmann::json{{"keyPresent", true}});
  return *this;
}

void LocalInstallAttribution::SetAppStoreType(AppStoreType store) {
  _store = store;
  Write("app_store", nlohmann::json{{"appStore", ToString(store)}});
}

void LocalInstallAttribution::Connect() {
  if (!_hasInstance) {
    _world.log().LogError("install attribution: Connect before GetInstance with a key; not connected");
    return;
  }
  // Counts accepted calls only: the first connect record carries connectCount 1.
  ++_connects;
  Write("connect", nlohmann::json{{"keyPresent", true}, {"appStore", ToString(_store)}, {"connectCount", _connects}});
}

void LocalInstallAttribution::Write(std::string_view kind, nlohmann::json fields) {
  nlohmann::json line{{"sdk", "install"}, {"kind", kind}};
  line.update(fields);
  line["time"] = _world.time().time();
  line["frame"] = _world.time().frameCount();
  _file.Append(line);
}

}  // namespace engine
