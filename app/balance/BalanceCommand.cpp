/*
 * Plays each requested seed in a child process of this same program, then turns the timelines they
 * leave into an HTML and an SVG report. One loop starts children up to the job limit, polls for
 * ended ones and watches for a quit signal, all on a single thread. Children leave timelines and
 * logs in the report's seeds folder, while their data folders and recordings stay in a scratch
 * folder. Only when no child is left are the timelines read, the recordings of unfinished seeds
 * moved out and the scratch folder deleted, in that order.
 */
#include "app/balance/BalanceCommand.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/QuitSignals.h"
#include "app/balance/BalanceOptions.h"
#include "app/balance/BalanceReport.h"
#include "engine/core/FileSystem.h"

// The children inherit this process's environment through it; POSIX leaves the declaration to the
// program.
extern char** environ;

namespace app {

namespace {

namespace fs = std::filesystem;

// The report builds the same stem for its links to a seed's files, so the two have to change
// together.
std::string SeedName(uint64_t seed) { return "seed-" + std::to_string(seed); }

// Starts one seed's autoplay; its output goes to `log`. 0 when it could not start.
// Its input is recorded to `recording`, kept only when the seed does not finish.
pid_t Spawn(const BalanceOptions& o, uint64_t seed, const fs::path& dataDir, const fs::path& timeline,
            const fs::path& recording, const fs::path& log, std::string* why) {
  std::vector<std::string> args = {"juicestand",         "autoplay",       "--seed",
                                   std::to_string(seed), "--levels",       std::to_string(o.levels),
                                   "--data-dir",         dataDir.string(), "--timeline",
                                   timeline.string(),    "--record",       recording.string(),
                                   "--ads",              o.adsAvailable ? "available" : "none"};
  if (!o.assetsDir.empty()) {
    args.emplace_back("--assets");
    args.push_back(o.assetsDir);
  }
  // These pointers lead into the strings of args, so args must be complete before this loop and
  // stay alive until the spawn. The null at the end marks the end of the list.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Comes after stdout is opened, because it copies that descriptor. Sharing one open file also
  // keeps the two streams from overwriting each other in the log.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  // The link in /proc names the running binary whatever the working folder or PATH. The error
  // number comes back as the result, not in errno.
  const int failed = posix_spawn(&pid, "/proc/self/exe", &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) {
    *why = std::string("cannot start a run: ") + std::strerror(failed);
    return 0;
  }
  return pid;
}

// Cuts fractions off: 125.9 seconds gives 2:05.
std::string Clock(double seconds) {
  char buffer[32];
  const long s = static_cast<long>(seconds);
  std::snprintf(buffer, sizeof buffer, "%ld:%02ld", s / 60, s % 60);
  return buffer;
}

// On a terminal it redraws one bar in place with a carriage return; when stdout goes elsewhere it
// prints one line for each finished seed instead.
class Progress {
 public:
  explicit Progress(size_t total) : _total(total), _bar(isatty(STDOUT_FILENO) != 0) {}
  void Show(size_t done, size_t running, double seconds, const std::string& line) {
    if (_bar) {
      constexpr size_t kWidth = 30;
      // With 10 of 40 seeds done, 10 * 30 / 40 fills 7 cells. A total of zero shows a full bar and
      // avoids the division.
      const size_t filled = _total ? done * kWidth / _total : kWidth;
      char text[160];
      std::snprintf(text, sizeof text, "\r[%s%s] %zu/%zu seeds, %zu running, %s ", std::string(filled, '#').c_str(),
                    std::string(kWidth - filled, '.').c_str(), done, _total, running, Clock(seconds).c_str());
      if (_shown == text) return;  // drawn again only when it changes
      _shown = text;
      std::fputs(text, stdout);
    } else if (!line.empty()) {
      std::printf("balance: %s (%zu/%zu, %s)\n", line.c_str(), done, _total, Clock(seconds).c_str());
    }
    std::fflush(stdout);
  }
  void End() {
    if (_bar) std::printf("\n");
  }
  bool bar() const { return _bar; }

 private:
  size_t _total;
  bool _bar;
  std::string _shown;
};

std::string Joined(int argc, const char* const* argv) {
  std::string out = "juicestand";
  for (int i = 0; i < argc; ++i) out += std::string(" ") + argv[i];
  return out;
}

}  // namespace

// The steps that can fail on the output folder come first, so no seed is played for a report that
// has nowhere to go.
int RunBalance(int argc, const char* const* argv) {
  std::string error;
  const std::optional<BalanceOptions> parsed = ParseBalanceCommandLine(argc, argv, &error);
  if (!parsed) {
    // An empty error means the help was asked for and printed, which is a success.
    if (error.empty()) return 0;
    std::fprintf(stderr, "juicestand: %s\n", error.c_str());
    return 2;
  }
  const BalanceOptions& o = *parsed;
  const fs::path out = o.outDir;
  const fs::path seedsDir = out / "seeds";
  std::error_code ec;
  fs::create_directories(seedsDir, ec);
  if (ec) {
    std::fprintf(stderr, "juicestand: cannot write the report to %s: %s\n", o.outDir.c_str(), ec.message().c_str());
    return 1;
  }
  if (const auto why = engine::FileSystem::WhyNotWritable((out / "index.html").string())) {
    std::fprintf(stderr, "juicestand: cannot write the report to %s: %s\n", o.outDir.c_str(), why->c_str());
    return 1;
  }
  // mkdtemp writes the chosen name over the X's, so it needs this modifiable string, which
  // afterwards holds the real path.
  std::string scratchTemplate = (fs::temp_directory_path(ec) / "juicestand-balance-XXXXXX").string();
  if (!mkdtemp(scratchTemplate.data())) {
    std::fprintf(stderr, "juicestand: cannot make a temporary folder: %s\n", std::strerror(errno));
    return 1;
  }
  const fs::path scratch = scratchTemplate;

  const QuitSignals signals;
  const auto started = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  Progress progress(o.seeds.size());
  std::map<pid_t, uint64_t> running;
  std::map<uint64_t, int> status;
  std::map<uint64_t, std::string> problems;
  // next indexes the first seed not yet started; done counts the runs that ended and also those
  // that could not start.
  size_t next = 0, done = 0;
  int stoppedBy = 0;
  progress.Show(0, 0, 0.0, "");
  while (next < o.seeds.size() || !running.empty()) {
    // Asks for a signal only until one has come, so the first one is kept and its message is
    // printed once. Children under way are left to end by themselves.
    if (!stoppedBy && (stoppedBy = QuitSignals::Received()) != 0 && !progress.bar())
      std::printf("balance: stopped by %s, waiting for the runs under way\n", QuitSignals::Name(stoppedBy).c_str());
    while (!stoppedBy && next < o.seeds.size() && running.size() < static_cast<size_t>(o.jobs)) {
      const uint64_t seed = o.seeds[next++];
      std::string why;
      const pid_t pid = Spawn(o, seed, scratch / SeedName(seed), seedsDir / (SeedName(seed) + ".json"),
                              scratch / (SeedName(seed) + ".jsonl"), seedsDir / (SeedName(seed) + ".log"), &why);
      // A failed start takes no job slot and does not stop the other seeds; its reason ends up in
      // the report.
      if (pid == 0) {
        problems[seed] = why;
        ++done;
        continue;
      }
      running[pid] = seed;
    }
    // Dropping the seeds not yet started leaves only the running children to hold the loop open.
    if (stoppedBy && next < o.seeds.size()) next = o.seeds.size();
    int wstatus = 0;
    // Does not block: 0 means that no child has ended yet, which leaves the loop free to look for
    // signals and redraw the bar.
    const pid_t ended = waitpid(-1, &wstatus, WNOHANG);
    if (ended > 0 && running.count(ended)) {
      const uint64_t seed = running[ended];
      running.erase(ended);
      ++done;
      // A run killed by a signal gets 128 plus its number, as in a shell: signal 9 gives 137.
      status[seed] = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
      if (WIFSIGNALED(wstatus)) problems[seed] = "the run ended by signal " + std::to_string(WTERMSIG(wstatus));
      progress.Show(done, running.size(), elapsed(),
                    "seed " + std::to_string(seed) + (status[seed] == 0 ? " played" : " stopped short"));
      // Goes round without sleeping, so the free slot is filled at once and other ended children
      // are collected.
      continue;
    }
    if (ended < 0 && running.empty()) continue;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (progress.bar()) progress.Show(done, running.size(), elapsed(), "");
  }
  progress.End();

  std::vector<SeedRun> runs;
  for (uint64_t seed : o.seeds) {
    SeedRun run;
    run.seed = seed;
    // -1 stands for a run that has no exit status because it never started.
    run.exitStatus = status.count(seed) ? status[seed] : -1;
    run.problem = problems[seed];
    const auto text = engine::FileSystem::ReadAllText((seedsDir / (SeedName(seed) + ".json")).string());
    std::string why;
    if (text) run.timeline = AutoplayTimeline::FromJson(*text, &why);
    // A reason noted earlier, a failed start or a signal, is kept, since it says more than the
    // missing timeline would.
    if (!run.timeline && run.problem.empty())
      run.problem = text ? "its timeline cannot be read: " + why : "it left no timeline";
    if (!text && stoppedBy) continue;  // never started
    runs.push_back(std::move(run));
  }
  const BalanceReport report(std::move(runs), o.levels, Joined(argc, argv));
  // A seed that did not finish keeps its recording beside its timeline, to be replayed.
  for (const auto& [seed, place] : report.Unfinished())
    fs::rename(scratch / (SeedName(seed) + ".jsonl"), seedsDir / BalanceReport::ReplayFileName(seed), ec);
  // Has to follow the renames above, because the recordings live in this folder.
  fs::remove_all(scratch, ec);
  const std::string html = (out / "index.html").string(), svg = (out / "balance.svg").string();
  if (engine::FileSystem::WriteAllText(html, report.Html()) != engine::FileSystem::WriteResult::Written ||
      engine::FileSystem::WriteAllText(svg, report.MainSvg()) != engine::FileSystem::WriteResult::Written) {
    std::fprintf(stderr, "juicestand: cannot write the report to %s\n", o.outDir.c_str());
    return 1;
  }
  // Sets of seeds, so a seed that breaks one rule several times counts once for it.
  std::map<std::string, std::set<uint64_t>> byRule;
  for (const PacingMark& m : report.marks()) byRule[m.rule].insert(m.seed);
  std::printf("balance: %zu seeds in %s; %zu did not finish a level\n", o.seeds.size(), Clock(elapsed()).c_str(),
              report.Unfinished().size());
  for (const auto& [rule, seeds] : byRule)
    std::printf("balance: pacing, %s: broken by %zu of %zu seeds\n", rule.c_str(), seeds.size(), o.seeds.size());
  std::printf("balance: wrote %s and %s\n", html.c_str(), svg.c_str());
  // An interrupted batch returns 1 even though its report was written.
  return stoppedBy ? 1 : 0;
}

}  // namespace app
