// The window game under a virtual X display keeps its play time however it ends:
// a termination signal, its window destroyed by another client, the X server gone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "game/core/SaveData.h"
#include "support/TestWorld.h"

namespace {

using testing_support::ChildProcess;
using testing_support::FileText;
using testing_support::VirtualDisplay;
using testing_support::WaitUntil;

enum class End { Hangup, QuitSignal, WindowDestroyed, ServerGone };

struct Case {
  End end;
  const char* name;
};

TEST(XvfbQuit, TheWindowGameKeepsItsPlayTimeHoweverItEnds) {
  if (!testing_support::ProgramInstalled("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  if (!testing_support::ProgramInstalled("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  for (const Case& c : {Case{End::Hangup, "SIGHUP"}, Case{End::QuitSignal, "SIGQUIT"},
                        Case{End::WindowDestroyed, "xdotool windowclose"}, Case{End::ServerGone, "the X server ended"}}) {
    SCOPED_TRACE(c.name);
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    testing_support::TempFolder folder;
    const std::string data = folder.path + "/data";
    const std::string save = data + "/Saves/app_data.dat";
    // SDL's X11 libraries leak at exit, which a sanitizer build would report as a failure.
    ChildProcess game({JUICESTAND_EXECUTABLE, "play", "--width", "270", "--height", "480", "--data-dir", data},
                      {"DISPLAY=" + display.name(), "ASAN_OPTIONS=detect_leaks=0"}, "", folder.path + "/err");
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(WaitUntil([&] { return !FileText(save).empty(); }, 30.0)) << FileText(folder.path + "/err");
    // The save is written at boot; the window shows once its drawing is set up, which
    // under load (a sanitizer build, shaders compiled in software) takes a while. Play
    // time counts only once frames run, so the game plays a moment after it shows.
    ASSERT_EQ(std::system(("export DISPLAY=" + display.name() + "; timeout 60 xdotool search --sync --onlyvisible --pid " +
                           std::to_string(game.pid()) + " >/dev/null")
                              .c_str()),
              0)
        << FileText(folder.path + "/err");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const float before = game::SaveData::FromJson(FileText(save)).data.playTime;

    switch (c.end) {
      case End::Hangup:
        game.Signal(SIGHUP);
        break;
      case End::QuitSignal:
        game.Signal(SIGQUIT);
        break;
      case End::WindowDestroyed:
        ASSERT_EQ(std::system(("export DISPLAY=" + display.name() + "; w=$(xdotool search --sync --pid " +
                               std::to_string(game.pid()) + " | head -n 1) && xdotool windowclose \"$w\"")
                                  .c_str()),
                  0);
        break;
      case End::ServerGone:
        display.End();
        break;
    }
    const int status = game.Wait(30.0);
    const std::string err = FileText(folder.path + "/err");
    EXPECT_EQ(status, 0) << "a quit like closing the window\n" << err;
    const float after = game::SaveData::FromJson(FileText(save)).data.playTime;
    EXPECT_GT(after, before) << "written at the quit\n" << err;
    EXPECT_GT(after, 0.3f) << "the time played in the window\n" << err;
  }
}

}  // namespace
