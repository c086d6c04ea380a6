// Any text as the remote configuration: it is read or warned about, the defaults
// stay in force for what it does not give, and nothing is thrown.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/DebugLog.h"
#include "engine/services/analytics/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::DebugLog log;
  engine::RemoteConfig config(log);
  config.InstallDefault("target_framerate", "60");
  const std::string text(reinterpret_cast<const char*>(data), size);
  const engine::RemoteConfigRead read = config.LoadText(text, "remote.json");
  if (!config.IsReady()) __builtin_trap();
  if (read == engine::RemoteConfigRead::Malformed && config.GetValue("target_framerate", "") != "60") __builtin_trap();
  for (const auto& line : log.lines())
    if (line.text.size() > engine::DebugLog::kMaxLineBytes + 40) __builtin_trap();
  return 0;
}
