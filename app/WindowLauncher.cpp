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
  std::fflush(stdout);
  std::fflush(stderr);
  execvp(program.c_str(), args.data());
  return "cannot start the window program " + program + ": " + std::strerror(errno);
}

int RunHeadlessDemo(const Options& options) {
  std::printf("juicestand: no display; the autopilot plays a %.0f-second headless demo instead of the window\n",
              kHeadlessDemoSeconds);
  Options demo = options;
  demo.command = Command::Run;
  demo.autopilot = true;
  demo.seconds = kHeadlessDemoSeconds;
  demo.frames.reset();
  return RunHeadless(demo);
}

}  // namespace app
