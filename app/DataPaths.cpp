/*
 * Works out folder and log paths by taking the first non-empty choice, with the command line ahead
 * of the environment and built-in defaults. It only builds strings; no folder is created or
 * checked here.
 */
#include "app/DataPaths.h"

#include <cstdlib>

namespace app {

namespace {
// An unset variable and an empty one look the same to callers, so both fall through to the next
// choice.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}
}  // namespace

std::string ResolveDataDir(const std::string& fromCommandLine) {
  if (!fromCommandLine.empty()) return fromCommandLine;
  if (auto v = Env("JUICESTAND_DATA_DIR"); !v.empty()) return v;
  if (auto v = Env("XDG_DATA_HOME"); !v.empty()) return v + "/juicestand";
  if (auto v = Env("HOME"); !v.empty()) return v + "/.local/share/juicestand";
  return "juicestand-data";
}

std::string DebugLogPath(const std::string& dataDir) { return dataDir + "/juicestand.log"; }

std::string ResolveAssetsDir(const std::string& fromCommandLine) {
  if (!fromCommandLine.empty()) return fromCommandLine;
  return JUICESTAND_SOURCE_DIR "/assets";
}

}  // namespace app
