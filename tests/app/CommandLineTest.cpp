#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {

app::ParseResult Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "juicestand");
  return app::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, RunTakesFramesOrSecondsWithFrameTimeAndSeed) {
  const auto r = Parse({"run", "--frames", "12", "--dt", "0.015625", "--seed", "7", "--data-dir", "/tmp/x"});
  ASSERT_EQ(r.outcome, app::ParseOutcome::Proceed);
  EXPECT_EQ(r.options.command, app::Command::Run);
  EXPECT_EQ(*r.options.frames, 12);
  EXPECT_EQ(r.options.dt, 0.015625);
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(*Parse({"run", "--seconds", "2.5"}).options.seconds, 2.5);
}

TEST(CommandLine, PlayTakesFramesScreenshotAndPictureSize) {
  const auto r = Parse({"play", "--frames", "30", "--screenshot", "out.png", "--width", "360", "--height", "640"});
  ASSERT_EQ(r.outcome, app::ParseOutcome::Proceed);
  EXPECT_EQ(r.options.command, app::Command::Play);
  EXPECT_EQ(*r.options.frames, 30);
  EXPECT_EQ(r.options.screenshotFile, "out.png");
  EXPECT_EQ(*r.options.width, 360);
  EXPECT_EQ(*r.options.height, 640);
  // Bare play is the window with its own defaults.
  const auto bare = Parse({"play"});
  EXPECT_EQ(bare.options.command, app::Command::Play);
  EXPECT_TRUE(bare.options.screenshotFile.empty());
  EXPECT_FALSE(bare.options.width || bare.options.height || bare.options.frames);
  EXPECT_EQ(Parse({}).options.command, app::Command::None);
}

TEST(CommandLine, BadUsageExitsWithTwo) {
  const std::vector<std::vector<const char*>> bad = {
      {"--bogus"},
      {"frobnicate"},
      {"run"},
      {"run", "--frames", "-1"},
      {"run", "--frames", "2", "--seconds", "1"},
      {"run", "--frames", "2", "--dt", "0"},
      {"run", "--frames", "x"},
      {"play", "--frames", "0"},
      {"play", "--width", "10"},
      {"play", "--height", "x"},
      {"play", "--screenshot"},
      {"play", "--screenshot", ""},
      {"play", "--seconds", "3"},
  };
  for (const auto& args : bad) {
    const auto r = Parse(args);
    EXPECT_EQ(r.outcome, app::ParseOutcome::Exit) << args[0];
    EXPECT_EQ(r.exitCode, 2) << args[0];
  }
}

TEST(CommandLine, HelpAndVersionExitWithZero) {
  for (const char* flag : {"--help", "--version"}) {
    testing::internal::CaptureStdout();
    const auto r = Parse({flag});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.outcome, app::ParseOutcome::Exit);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(out.find("juicestand"), std::string::npos);
  }
}

}  // namespace
