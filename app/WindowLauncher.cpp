/*
 * Hands the command line to a separate window program by replacing this process, or plays a short
 * headless game in a throwaway folder. The window program is looked for beside the running
 * executable, whose path comes from /proc/self/exe. The hand-over comes back only on failure, with
 * a message, while the demo returns an exit code.
 */
#include "app/WindowLauncher.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/HeadlessRunner.h"

namespace app {

namespace {
// A variable that is set but empty counts as not set.
bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}
}  // namespace

bool DisplayNamed() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

std::string WindowProgramPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return kWindowProgramName;  // left to the search path
  return (self.parent_path() / kWindowProgramName).string();
}

std::string StartWindowProgram(int argc, char** argv) {
  const std::string program = WindowProgramPath();
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  args[0] = const_cast<char*>(program.c_str());
  // A successful exec discards whatever stdio still holds in its buffers, so both streams are
  // flushed first.
  std::fflush(stdout);
  std::fflush(stderr);
  execvp(program.c_str(), args.data());
  return "cannot start the window program " + program + ": " + std::strerror(errno);
}

int RunHeadlessDemo(const Options& options) {
  // The demo is a fresh game in a folder of its own: the player's save and logs stay as they are.
  std::error_code error;
  // mkdtemp replaces the six X characters in place, so folder holds the real name from here on.
  std::string folder = (std::filesystem::temp_directory_path(error) / "juicestand-demo-XXXXXX").string();
  if (error || !mkdtemp(folder.data())) {
    std::fprintf(stderr, "juicestand: cannot make a temporary folder for the demo: %s\n",
                 error ? error.message().c_str() : std::strerror(errno));
    return 1;
  }
  std::printf(
      "juicestand: no display, so the autopilot plays a %.0f-second headless demo instead of the window, in a "
      "temporary data folder (your own save is not touched)\n",
      kHeadlessDemoSeconds);
  std::fflush(stdout);
  // Changes go to a copy; the caller's options keep their own data folder.
  Options demo = options;
  demo.command = Command::Run;
  demo.autopilot = true;
  demo.seconds = kHeadlessDemoSeconds;
  demo.frames.reset();
  demo.dataDir = folder;
  const HeadlessRun run = PlayHeadless(demo);
  // With the error argument a failed removal does not throw, and the demo's exit code stands.
  std::filesystem::remove_all(folder, error);
  if (!run.dataDir.empty() && !options.quiet)
    std::printf("the demo played %s and ended in scene %s\n", DescribeLength(run).c_str(), run.scene.c_str());
  ReportStop(run);
  return run.exitCode;
}

}  // namespace app
