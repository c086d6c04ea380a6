/*
 * Checks each incoming event, gathers its data as JSON fields and hands them to Write, the one
 * place that adds the kind, the game time and the frame and appends the line to the file. Events
 * sent before Initialize are still recorded, with a single warning for all of them. Events that
 * lack a required name are logged as errors and dropped.
 */
#include "engine/services/analytics/LocalAnalytics.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

LocalAnalytics::LocalAnalytics(World& world, const std::string& dataDir)
    : _world(world), _file(FilePath(dataDir), world.log()) {}

std::string LocalAnalytics::FilePath(const std::string& dataDir) { return dataDir + "/services/analytics.jsonl"; }

void LocalAnalytics::Initialize() {
  if (_initialized) return;
  // Set before Write, so that the initialize record does not set off the warning about early
  // events.
  _initialized = true;
  Write("initialize", nlohmann::json::object());
}

void LocalAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view p1, std::string_view p2,
                                         std::string_view p3) {
  // Names may be left out only from the end: ("a", "b", "") passes, while ("a", "", "c") is
  // dropped.
  if (p1.empty() || (p2.empty() && !p3.empty())) {
    _world.log().LogError("analytics: progression event needs its names in order (progression01 first); not sent");
    return;
  }
  nlohmann::json fields{{"status", ToString(status)}, {"progression01", p1}};
  // An empty name leaves its key out instead of writing an empty text.
  if (!p2.empty()) fields["progression02"] = p2;
  if (!p3.empty()) fields["progression03"] = p3;
  Write("progression", std::move(fields));
}

void LocalAnalytics::AddDesignEvent(std::string_view eventId, std::optional<float> value) {
  if (eventId.empty()) {
    _world.log().LogError("analytics: design event without an event id; not sent");
    return;
  }
  nlohmann::json fields{{"eventId", eventId}};
  if (value && std::isfinite(*value)) {
    fields["value"] = *value;
  } else if (value) {
    // JSON holds no NaN or infinity; the event still counts, without its value.
    _world.log().LogWarning("analytics: design event " + std::string(eventId) +
                            " has no finite value; sent without it");
  }
  Write("design", std::move(fields));
}

void LocalAnalytics::AddAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) {
  Write("ad",
        nlohmann::json{
            {"action", ToString(action)}, {"adType", ToString(type)}, {"sdkName", sdkName}, {"placement", placement}});
}

void LocalAnalytics::ForwardImpressionData(const ImpressionData& impression) {
  Write("impression", impression.ToJson());
}

void LocalAnalytics::Write(std::string_view kind, nlohmann::json fields) {
  if (!_initialized && !_warnedBeforeInitialize) {
    _world.log().LogWarning("analytics: events sent before Initialize; recorded anyway");
    _warnedBeforeInitialize = true;
  }
  nlohmann::json line{{"kind", kind}};
  line.update(fields);
  // Set after the merge, so a field called time or frame cannot replace the stamp.
  line["time"] = _world.time().time();
  line["frame"] = _world.time().frameCount();
  _file.Append(line);
}

}  // namespace engine
