#pragma once
// A program a test starts by itself, to signal it or pull the display from under
// it: started with posix_spawn, its output going to files, and waited for with a
// time limit. Also a virtual X server of its own (Xvfb picks a free display number).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

// True once `ready` holds, checked every few milliseconds for at most `seconds`.
inline bool WaitUntil(const std::function<bool()>& ready, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

inline std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline bool ProgramInstalled(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

class ChildProcess {
 public:
  // Starts `args` (searched on the path) with the environment and `setEnv` ("NAME=value")
  // over it, standard output and error into the files given (nothing when empty), and
  // `passFd` as its descriptor 3 when not -1.
  ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& setEnv,
               const std::string& out = "", const std::string& err = "", int passFd = -1) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      bool replaced = false;
      for (const std::string& set : setEnv)
        replaced |= entry.compare(0, set.find('=') + 1, set, 0, set.find('=') + 1) == 0;
      if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), setEnv.begin(), setEnv.end());
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string sink = "/dev/null";
    posix_spawn_file_actions_addopen(&files, 1, (out.empty() ? sink : out).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (err.empty() ? sink : err).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (passFd >= 0) posix_spawn_file_actions_adddup2(&files, passFd, 3);
    if (posix_spawnp(&_pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&files);
  }
  // Still running: asked to end, and killed when it does not.
  ~ChildProcess() {
    if (_pid <= 0 || _ended) return;
    Signal(SIGTERM);
    if (Wait(10.0) >= 0) return;
    Signal(SIGKILL);
    waitpid(_pid, nullptr, 0);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return _pid; }
  bool started() const { return _pid > 0; }
  void Signal(int signal) const { ::kill(_pid, signal); }
  // Its exit status, 128 + N when signal N ended it, or -1 when it is still running
  // after `seconds`.
  int Wait(double seconds) {
    int status = 0;
    const bool ended = WaitUntil([&] { return waitpid(_pid, &status, WNOHANG) == _pid; }, seconds);
    if (!ended) return -1;
    _ended = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t _pid = -1;
  bool _ended = false;
};

// Xvfb on a display number it chose itself, so tests running side by side never meet.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    _server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "800x600x24", "-nolisten", "tcp"},
        std::vector<std::string>{}, "", "", fds[1]);
    close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) _name = ":" + number;
  }
  // ":N", or empty when the server did not start.
  const std::string& name() const { return _name; }
  // Ends the server under its clients, as a logout does.
  void End() {
    _server->Signal(SIGTERM);
    _server->Wait(10.0);
  }

 private:
  std::unique_ptr<ChildProcess> _server;
  std::string _name;
};

}  // namespace testing_support
