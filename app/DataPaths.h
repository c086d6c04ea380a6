#pragma once
// Where the game keeps its data: the persistent-data folder (save file, service
// logs) and the application data folder (settings and authoring output).

#include <string>

namespace app {

// --data-dir, else $JUICESTAND_DATA_DIR, else $XDG_DATA_HOME/juicestand, else
// ~/.local/share/juicestand (a relative "juicestand-data" when there is no home).
std::string ResolveDataDir(const std::string& fromCommandLine);
// The debug log kept in the data folder: every line of every run, appended. Once it
// has grown past kDebugLogKeptBytes it is moved aside to the same name with ".1"
// (replacing an older one) as the next game starts.
std::string DebugLogPath(const std::string& dataDir);
inline constexpr long long kDebugLogKeptBytes = 1 << 20;
// --assets, else the assets/ folder of the checkout this program was built from.
std::string ResolveAssetsDir(const std::string& fromCommandLine);

}  // namespace app
