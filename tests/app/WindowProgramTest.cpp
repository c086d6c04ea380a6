// The headless commands live in juicestand and load no SDL; the window commands
// continue in juicestand-window beside it, as a player starts them.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TestWorld.h"

namespace {

struct Outcome {
  int status = -1;
  std::string output;
};

Outcome Shell(const std::string& command) {
  Outcome o;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return o;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) o.output += buffer;
  const int status = pclose(pipe);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

TEST(WindowProgram, OnlyTheWindowProgramLoadsSdl) {
  // The dynamic loader lists what a program would load, without running it.
  const Outcome headless = Shell("LD_TRACE_LOADED_OBJECTS=1 " + Quoted(JUICESTAND_EXECUTABLE));
  ASSERT_EQ(headless.status, 0) << headless.output;
  // (The C++ runtime is linked in; the C library is still loaded.)
  EXPECT_NE(headless.output.find("libc.so"), std::string::npos) << headless.output;
  EXPECT_EQ(headless.output.find("libSDL2"), std::string::npos) << headless.output;
  const Outcome window = Shell("LD_TRACE_LOADED_OBJECTS=1 " + Quoted(JUICESTAND_WINDOW_EXECUTABLE));
  EXPECT_NE(window.output.find("libSDL2"), std::string::npos) << window.output;
}

TEST(WindowProgram, PlayHandsItsWholeCommandLineToTheWindowProgram) {
  testing_support::TempFolder folder;
  const std::string picture = folder.path + "/shot.png";
  // No display: the picture is drawn offscreen. SDL's libraries leak at exit, which a sanitizer build would fail.
  const Outcome played = Shell("env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 " +
                               Quoted(JUICESTAND_EXECUTABLE) + " play --frames 2 --screenshot " + Quoted(picture) +
                               " --width 90 --height 160 --data-dir " + Quoted(folder.path + "/data"));
  EXPECT_EQ(played.status, 0) << played.output;
  EXPECT_NE(played.output.find("wrote " + picture + " (90x160)"), std::string::npos) << played.output;
  EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST(WindowProgram, WithoutTheWindowProgramPlayFailsAndRunStillWorks) {
  testing_support::TempFolder folder;
  const std::string lone = folder.path + "/juicestand";
  std::filesystem::copy_file(JUICESTAND_EXECUTABLE, lone);
  const std::string data = " --data-dir " + Quoted(folder.path + "/data");

  const Outcome play = Shell(Quoted(lone) + " play --frames 1 --screenshot " + Quoted(folder.path + "/x.png") + data);
  EXPECT_EQ(play.status, 1) << play.output;
  EXPECT_NE(play.output.find("cannot start the window program " + folder.path + "/juicestand-window"),
            std::string::npos)
      << play.output;
  EXPECT_FALSE(std::filesystem::exists(folder.path + "/x.png"));

  const Outcome run = Shell(Quoted(lone) + " run --frames 1 --quiet" + data);
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
