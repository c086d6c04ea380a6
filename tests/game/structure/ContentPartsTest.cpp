// The parts that several scene builders share (content/parts/) stand below the
// builders: a part includes other parts and the headers at the root of content/,
// never a builder's folder, so that a builder can change without the others noticing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path PartsFolder() { return (fs::path(__FILE__).parent_path() / "../../../content/parts").lexically_normal(); }

TEST(ContentParts, APartIncludesOnlyOtherPartsAndTheRootOfContent) {
  const std::string prefix = "#include \"content/";
  int parts = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(PartsFolder())) {
    if (!entry.is_regular_file()) continue;
    ++parts;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(prefix, 0) != 0) continue;
      const std::string included = line.substr(prefix.size());
      const bool part = included.rfind("parts/", 0) == 0;
      const bool root = included.find('/') == std::string::npos;
      EXPECT_TRUE(part || root) << "content/parts/" << entry.path().filename().string()
                                << " includes a scene builder: " << line;
    }
  }
  EXPECT_GT(parts, 0) << "no parts in " << PartsFolder();
}

}  // namespace
