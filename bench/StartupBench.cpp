// Start-up of a headless command, `juicestand run --frames 1`, next to a program
// that links only the standard library and the JSON library and does the same file
// work (StartupFloor.cpp). Both run against one data folder, on tmpfs when the
// machine has /dev/shm, so the disk's flushes do not drown the start-up itself.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "SideBySide.h"

extern char** environ;

namespace {

// Runs a program to its end with its output discarded; false when it fails.
bool RunToEnd(const std::vector<std::string>& command) {
  std::vector<char*> args;
  for (const std::string& a : command) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, args[0], &files, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Each side runs both programs, the other first, and times only its own: the load of a
// shared machine, which changes from one second to the next, then falls on both alike
// instead of on whichever side happened to be measured in a busy stretch.
void Alternate(benchmark::State& state, const std::vector<std::string>& timed, const std::vector<std::string>& other) {
  for (auto _ : state) {
    const bool otherRan = RunToEnd(other);
    const auto start = std::chrono::steady_clock::now();
    const bool timedRan = RunToEnd(timed);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!otherRan || !timedRan) {
      state.SkipWithError(("failed: " + (timedRan ? other : timed)[0]).c_str());
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string folder = base + "/juicestand-startup-XXXXXX";
  if (!mkdtemp(folder.data())) {
    std::fprintf(stderr, "startup_bench: cannot make a data folder in %s\n", base.c_str());
    return 1;
  }
  const std::vector<std::string> ours = {JUICESTAND_EXECUTABLE, "run", "--frames", "1", "--quiet",
                                         "--data-dir",          folder};
  const std::vector<std::string> floor = {STARTUP_FLOOR, JUICESTAND_ASSETS, folder};
  // The first run makes the save and the logs; every measured run then finds them, as a returning player's does.
  if (!RunToEnd(ours) || !RunToEnd(floor)) {
    std::fprintf(stderr, "startup_bench: %s or %s failed\n", ours[0].c_str(), floor[0].c_str());
    return 1;
  }
  bench::AddPair(
      "start-up, run --frames 1", [&](benchmark::State& state) { Alternate(state, ours, floor); },
      [&](benchmark::State& state) { Alternate(state, floor, ours); }, {.maxRatio = 1.3}, bench::Timing::ByBody);
  const int status = bench::SideBySideMain(argc, argv);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return status;
}
