#pragma once
// The browser keeps the whole data folder in IndexedDB and writes a changed file whole
// at every flush, so the logs of the data folder (the debug log, the service logs) are
// held to a budget: as a game starts, a log past it is moved aside to ".1", replacing
// the older one there. At most about twice the budget stays per log.

#include <cstdint>
#include <string>
#include <vector>

namespace app {

inline constexpr std::uintmax_t kWebLogBudgetBytes = 256 * 1024;

// The logs of the folder moved aside, by path.
std::vector<std::string> KeepLogsInBudget(const std::string& dataDir, std::uintmax_t budget = kWebLogBudgetBytes);

}  // namespace app
