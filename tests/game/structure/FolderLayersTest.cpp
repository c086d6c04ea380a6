// The folders of game/ stand in layers, each including only those below it (see
// docs/architecture.md): a file that includes a folder above its own ties the
// subsystems into a knot again, and this names it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the floor up; a folder may include its own and those before it.
const std::vector<std::string> kLayers = {"core",   "widgets", "ads",      "analytics", "cameras",
                                          "player", "store",   "orchard",  "economy",   "entrance",
                                          "audio",  "ui",      "tutorial", "session"};

fs::path GameFolder() { return (fs::path(__FILE__).parent_path() / "../../../game").lexically_normal(); }

TEST(FolderLayers, EveryFolderOfTheGameIncludesOnlyItsOwnAndTheFoldersBelowIt) {
  std::map<std::string, size_t> rank;
  for (size_t i = 0; i < kLayers.size(); ++i) rank[kLayers[i]] = i;
  std::vector<std::string> found;
  for (const fs::directory_entry& folder : fs::directory_iterator(GameFolder()))
    if (folder.is_directory()) found.push_back(folder.path().filename().string());
  std::sort(found.begin(), found.end());
  for (const std::string& name : found) EXPECT_TRUE(rank.count(name)) << "game/" << name << " has no layer yet";

  const std::string prefix = "#include \"game/";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(GameFolder())) {
    if (!entry.is_regular_file()) continue;
    const std::string own = entry.path().parent_path().filename().string();
    if (!rank.count(own)) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(prefix, 0) != 0) continue;
      const std::string included = line.substr(prefix.size(), line.find('/', prefix.size()) - prefix.size());
      ASSERT_TRUE(rank.count(included)) << entry.path() << ": " << line;
      EXPECT_LE(rank[included], rank[own]) << "game/" << own << "/" << entry.path().filename().string()
                                           << " includes a folder above its own: " << line;
    }
  }
}

}  // namespace
