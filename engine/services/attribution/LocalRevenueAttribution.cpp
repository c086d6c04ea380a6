/*
 * Records the start and the named events as JSON lines, all through Write, which stamps them with
 * the game time and frame. An event sent before Start is kept, and only the first such event logs
 * a warning; an event without a name is dropped and not counted.
 */
#include "engine/services/attribution/LocalRevenueAttribution.h"

#include "engine/core/World.h"
#include "engine/services/attribution/LocalInstallAttribution.h"

namespace engine {

LocalRevenueAttribution::LocalRevenueAttribution(World& world, const std::string& dataDir)
    : _world(world), _file(FilePath(dataDir), world.log()) {}

std::string LocalRevenueAttribution::FilePath(const std::string& dataDir) {
  return LocalInstallAttribution::FilePath(dataDir);
}

void LocalRevenueAttribution::Start() {
  if (_started) return;
  _started = true;
  Write("start", nlohmann::json::object());
}

void LocalRevenueAttribution::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
  if (name.empty()) {
    _world.log().LogError("revenue attribution: event without a name; not sent");
    return;
  }
  if (!_started && !_warnedBeforeStart) {
    _world.log().LogWarning("revenue attribution: events sent before Start; recorded anyway");
    _warnedBeforeStart = true;
  }
  ++_events;
  // The values stay in an object of their own, so their keys cannot clash with name, kind or time.
  Write("event", nlohmann::json{{"name", name}, {"values", values}});
}

void LocalRevenueAttribution::Write(std::string_view kind, nlohmann::json fields) {
  nlohmann::json line{{"sdk", "revenue"}, {"kind", kind}};
  line.update(fields);
  line["time"] = _world.time().time();
  line["frame"] = _world.time().frameCount();
  _file.Append(line);
}

}  // namespace engine
