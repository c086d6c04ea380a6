// `juicestand balance` as a person runs it: the built program, its child runs and
// the files it leaves; and the command lines it refuses.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/autopilot/AutoplayTimeline.h"
#include "engine/core/FileSystem.h"
#include "support/GameFixture.h"

namespace {

// A status of -1 means the shell did not exit normally, so it cannot be mistaken for an exit code,
// which is never negative.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// Single quotes make the shell take the text literally, spaces included. The text must not hold a
// single quote itself, as that would end the quoting.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// `args` goes to the shell unquoted so that it splits into separate words; a caller quotes the
// paths inside it. The two output files lie in `folder` and are overwritten by the next call with
// the same folder.
Outcome Balance(const std::string& args, const std::string& folder) {
  const std::string out = folder + "/stdout", err = folder + "/stderr";
  const int status =
      std::system((Quoted(JUICESTAND_EXECUTABLE) + " balance " + args + " --assets " +
                   Quoted(testing_support::ShippedAssetsDir()) + " >" + Quoted(out) + " 2>" + Quoted(err))
                      .c_str());
  // std::system gives a wait status, not an exit code, so it has to be unpacked before it can be
  // compared with 0, 1 or 2. An output file that cannot be read counts as empty text.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::FileSystem::ReadAllText(out).value_or(""),
          engine::FileSystem::ReadAllText(err).value_or("")};
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search resumes one character after the last match, so overlapping matches would count too;
  // "<svg" cannot overlap itself.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(BalanceCommand, PlaysTwoSeedsInParallelAndWritesTheReportWithItsPlots) {
  testing_support::TempFolder folder;
  const std::string report = folder.path + "/report";
  // The report goes into a subfolder, apart from the captured stdout and stderr files next to it.
  const Outcome run = Balance("--seeds 1-2 --levels 1 --jobs 2 --out " + Quoted(report), folder.path);
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("seed 1 played"), std::string::npos) << "plain progress lines off a terminal: " << run.out;
  EXPECT_NE(run.out.find("seed 2 played"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("index.html"), std::string::npos) << run.out;

  const std::string html = engine::FileSystem::ReadAllText(report + "/index.html").value_or("");
  // With one level that is one plot each for pacing, coins, milestones and level times, and two
  // for coins in and out: 1 + 1 + 1 + 1 + 2 = 6.
  EXPECT_EQ(Count(html, "<svg"), 6u) << "pacing, coins, milestones, level times, coins in and out";
  for (const char* section :
       {"Level 1: coins over game time", "game time to each purchase", "Level times", "Coins earned, by source",
        "Coins spent, on", "Ads watched per level", "against the pacing yardstick"})
    EXPECT_NE(html.find(section), std::string::npos) << section;
  const std::string svg = engine::FileSystem::ReadAllText(report + "/balance.svg").value_or("");
  // Searching backwards from position 0 can match at the very start and nowhere else, which makes
  // this a prefix test.
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);

  for (const char* seed : {"1", "2"}) {
    const auto text = engine::FileSystem::ReadAllText(report + "/seeds/seed-" + seed + ".json");
    ASSERT_TRUE(text) << seed;
    const auto timeline = app::AutoplayTimeline::FromJson(*text);
    ASSERT_TRUE(timeline) << seed;
    ASSERT_FALSE(timeline->levels.empty());
    const app::AutoplayTimeline::Level& level = timeline->levels.front();
    EXPECT_TRUE(level.end) << "seed " << seed << " finished level 1";
    EXPECT_FALSE(level.steps.empty());
    // at() throws when no cup was ever sold, and that fails the test as well.
    EXPECT_GT(level.earned.at("cup"), 0);
    EXPECT_TRUE(std::filesystem::exists(report + "/seeds/seed-" + seed + ".log"));
    EXPECT_FALSE(std::filesystem::exists(report + "/seeds/seed-" + seed + ".replay.jsonl"))
        << "only a seed that did not finish keeps its recording";
  }
}

TEST(BalanceCommand, BadArgumentsAreRefusedWithAReason) {
  testing_support::TempFolder folder;
  struct Case {
    std::string args;
    int status;
    const char* says;
  };
  // Status 2 is for a command line that is refused, status 1 for a valid one whose report cannot
  // be written. On Linux nobody can create a folder in /proc, not even root, so that last case
  // fails under any user.
  for (const Case& c : std::vector<Case>{
           {"--seeds 5-2 --out " + Quoted(folder.path + "/a"), 2, "--seeds 5-2: the range 5-2 runs backwards"},
           {"--seeds 1-2 --jobs 0 --out " + Quoted(folder.path + "/b"), 2, "--jobs"},
           {"--seeds 1-2 --levels 0 --out " + Quoted(folder.path + "/c"), 2, "--levels"},
           {"--seeds 1-2", 2, "--out is required"},
           {"--seeds 1-2 --out /proc/juicestand-balance", 1, "cannot write the report to /proc/juicestand-balance"}}) {
    const Outcome run = Balance(c.args, folder.path);
    EXPECT_EQ(run.status, c.status) << c.args << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    EXPECT_EQ(run.err.rfind("juicestand: ", 0), 0u) << run.err;
    // Counting line ends rejects a usage text or a second message after the reason.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path + "/a")) << "nothing is written for a refused command line";
}

}  // namespace
