// Runs the built program in a virtual X display, as a player would start it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "Picture.h"
#include "support/TestWorld.h"

namespace {

TEST(XvfbPlay, WindowRunWritesTheScreenshot) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  testing_support::TempFolder folder;
  const std::string picture = folder.path + "/tmp.png";
  const std::string output = folder.path + "/output.txt";
  // SDL's X11 libraries leak at exit, which a sanitizer build would report as a failure.
  const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24' '") +
                              JUICESTAND_EXECUTABLE + "' play --frames 30 --screenshot '" + picture +
                              "' --width 270 --height 480" + " --data-dir '" + folder.path + "/data' --quiet >'" +
                              output + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream log(output);
  std::stringstream text;
  text << log.rdbuf();
  ASSERT_TRUE(WIFEXITED(status)) << text.str();
  ASSERT_EQ(WEXITSTATUS(status), 0) << text.str();

  const auto png = testing_support::Picture::Load(picture);
  ASSERT_TRUE(png.loaded()) << text.str();
  EXPECT_EQ(png.width, 270);
  EXPECT_EQ(png.height, 480);
  EXPECT_GT(png.distinctColours(), 20u);
}

}  // namespace
