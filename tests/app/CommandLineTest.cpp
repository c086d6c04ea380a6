/*
 * Feeds command lines straight to the parser and checks the outcome, the exit code and the options
 * that come back. Accepted lines must give Proceed with their values in the options. Refused ones
 * must give Exit with code 2 and a single line on stderr, while help and version give Exit with
 * code 0 and their text on stdout. Where a message matters, the stream is captured first, then the
 * line is parsed, then the text is fetched, and that order must be kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Puts the program name in front, as a real argv has it, so a case lists just what a person types
// after it. `args` is a copy, so the caller's list keeps its contents for the failure message. No
// null pointer ends the array; the count alone bounds it.
app::ParseResult Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "juicestand");
  return app::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, RunTakesFramesOrSecondsWithFrameTimeAndSeed) {
  const auto r = Parse({"run", "--frames", "12", "--dt", "0.015625", "--seed", "7", "--data-dir", "/tmp/x"});
  ASSERT_EQ(r.outcome, app::ParseOutcome::Proceed);
  EXPECT_EQ(r.options.command, app::Command::Run);
  EXPECT_EQ(*r.options.frames, 12);
  // 0.015625 is 1/64 and exact in binary, so the parsed value can be compared with ==.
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
  // These options stay without a value when not given, so the command can tell a missing width
  // from a chosen one.
  EXPECT_FALSE(bare.options.width || bare.options.height || bare.options.frames);
  // No arguments at all is a state of its own, not a short way to write `play`.
  EXPECT_EQ(Parse({}).options.command, app::Command::None);
}

TEST(CommandLine, RecordingsAreMadeByPlayAndAutoplayAndPlayedBackByReplay) {
  const auto replay = Parse({"replay", "a.jsonl", "--screenshot-at", "120:a.png", "--screenshot-at", "60:b:c.png",
                             "--until", "200", "--data-dir", "/tmp/r"});
  ASSERT_EQ(replay.outcome, app::ParseOutcome::Proceed);
  EXPECT_EQ(replay.options.command, app::Command::Replay);
  EXPECT_EQ(replay.options.replayFile, "a.jsonl");
  using Picture = std::pair<int64_t, std::string>;
  // The frame number ends at the first colon, so "60:b:c.png" is frame 60 and the file "b:c.png".
  // The pictures keep the order they were typed in, here 120 before 60.
  EXPECT_EQ(replay.options.screenshotsAt, (std::vector<Picture>{{120, "a.png"}, {60, "b:c.png"}}));
  EXPECT_EQ(*replay.options.untilFrame, 200);
  EXPECT_EQ(replay.options.dataDir, "/tmp/r");
  EXPECT_EQ(Parse({"autoplay", "--record", "r.jsonl"}).options.recordFile, "r.jsonl");
  EXPECT_EQ(Parse({"play", "--record", "r.jsonl"}).options.recordFile, "r.jsonl");
  EXPECT_EQ(Parse({"play", "--replay", "r.jsonl"}).options.replayFile, "r.jsonl");
}

TEST(CommandLine, BadUsageExitsWithTwo) {
  // Several numbers sit just past a limit or would look valid once cut short. 1099511627777 is
  // 2^40 + 1, one frame too many, and 18446744073709551616 is 2^64, one past the largest seed. In
  // 32 bits 4294967360 would become a width of 64 and 4294967297 a count of 1. 100000000 s at
  // 0.00001 s a frame makes 10^13 frames, also above 2^40, though both numbers look harmless
  // alone.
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
      // Numbers that are not finite, out of range, or not what the game would step with.
      {"run", "--seconds", "nan"},
      {"run", "--seconds", "inf"},
      {"run", "--seconds", "1e20"},
      {"run", "--seconds", "0"},
      {"run", "--seconds", "1", "--dt", "1e-300"},
      {"run", "--seconds", "100000000", "--dt", "0.00001"},
      {"run", "--seconds", " 1"},
      {"run", "--frames", "99999999999999999999"},
      {"run", "--frames", "0"},
      {"run", "--frames", "1099511627777"},
      {"run", "--frames", "1.5"},
      {"run", "--frames", "2", "--seed", "-1"},
      {"run", "--frames", "2", "--seed", "18446744073709551616"},
      {"run", "--frames", "2", "--dt", "nan"},
      {"play", "--frames", "99999999999999999999"},
      {"play", "--width", "4294967360"},
      {"generate-level-sequence", "--unique-levels", "4294967297"},
      // Empty folder and file names would quietly mean somewhere else.
      {"run", "--frames", "2", "--data-dir", ""},
      {"--data-dir", ""},
      {"play", "--assets", ""},
      {"run", "--frames", "2", "--remote-config", ""},
      {"run", "--frames", "2", "--log", ""},
      {"run", "--frames", "2", "--quiet", "--verbose"},
      // Recordings.
      {"replay"},
      {"replay", "a.jsonl", "--screenshot-at", "0:a.png"},
      {"replay", "a.jsonl", "--screenshot-at", "12"},
      {"replay", "a.jsonl", "--screenshot-at", "12:"},
      {"replay", "a.jsonl", "--until", "-3"},
      {"replay", "a.jsonl", "--ads", "none"},
      {"replay", "a.jsonl", "--seed", "3"},
      {"play", "--replay", "a.jsonl", "--record", "b.jsonl"},
      {"play", "--replay", "a.jsonl", "--autopilot"},
      {"autoplay", "--record", ""},
  };
  for (const auto& args : bad) {
    std::string line;
    for (const char* a : args) line += std::string(a) + " ";
    // The capture has to start before Parse, which prints the reason, and is ended by fetching it.
    // GoogleTest allows one stderr capture at a time, so each round must fetch its own before the
    // next begins.
    testing::internal::CaptureStderr();
    const auto r = Parse(args);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.outcome, app::ParseOutcome::Exit) << line;
    EXPECT_EQ(r.exitCode, 2) << line;
    // Exactly one line end means that the reason is there and that no usage text follows it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << line << ": " << err;
  }
}

TEST(CommandLine, ARefusedNumberSaysWhetherItIsNoNumberTooSmallOrTooLarge) {
  struct Case {
    std::vector<const char*> args;
    const char* reason;
  };
  // Each pair gives a line and the part of the message it must cause. "many" and "0" share one
  // reason, while 1e300, a valid number, is told the limit instead.
  const std::vector<Case> cases = {
      {{"autoplay", "--minutes", "1e300"}, "--minutes: is too large: at most 1000000000"},
      {{"autoplay", "--minutes", "0"}, "--minutes: must be a number above 0"},
      {{"autoplay", "--minutes", "many"}, "--minutes: must be a number above 0"},
      {{"run", "--seconds", "1e20"}, "--seconds: is too large: at most 1000000000000000"},
      {{"run", "--frames", "2", "--dt", "2"}, "--dt: is too large: at most 1"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    const auto r = Parse(c.args);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.exitCode, 2) << c.reason;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
}

// The largest accepted values, next to the refused ones above: 1099511627776 is 2^40, and
// 18446744073709551615 is 2^64 - 1. Both must arrive exactly. A detour through a double would
// round that seed up to 2^64.
TEST(CommandLine, NumbersAtTheEdgesOfTheirRangesAreTakenExactly) {
  const auto r = Parse({"run", "--frames", "1099511627776", "--seed", "18446744073709551615", "--dt", "1"});
  ASSERT_EQ(r.outcome, app::ParseOutcome::Proceed);
  EXPECT_EQ(*r.options.frames, int64_t{1} << 40);
  EXPECT_EQ(r.options.seed, UINT64_MAX);
  EXPECT_EQ(r.options.dt, 1.0);
  // 1e-30 is small but not zero as a float, whereas the refused 1e-300 would become 0 and time
  // would never advance.
  EXPECT_EQ(Parse({"run", "--frames", "2", "--dt", "1e-30"}).outcome, app::ParseOutcome::Proceed)
      << "a tiny frame time that a float still holds";
  // The quotient is 10^45, far beyond what an int64_t holds, so it has to be limited before the
  // conversion. One above the maximum lets a caller spot it with a plain comparison.
  EXPECT_EQ(app::FramesForSeconds(1e15, 1e-30), app::kMaxFrames + 1) << "too many frames is flagged, never wrapped";
  EXPECT_EQ(app::FramesForSeconds(1.0, 1.0 / 64), 64);
}

// Help and version were asked for, so they go to stdout and count as success, unlike a refusal,
// which goes to stderr with code 2.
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

TEST(CommandLine, HelpListsTheControlsAndWhereTheDebugLogGoes) {
  // The first list spells out its type so that the loop can deduce one for both. General help and
  // the help of `play` must name the same controls.
  for (const std::vector<const char*>& args : {std::vector<const char*>{"--help"}, {"play", "--help"}}) {
    testing::internal::CaptureStdout();
    const auto r = Parse(args);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.exitCode, 0);
    for (const char* part : {"Mouse", "WASD or arrows", "swipe the mouse left and right", "left/right while shaking",
                             "Esc", "juicestand.log", "--verbose"})
      EXPECT_NE(out.find(part), std::string::npos) << args[0] << ": " << part << "\n" << out;
  }
  // The flag is accepted after a command and also with no command at all.
  EXPECT_TRUE(Parse({"run", "--frames", "2", "--verbose"}).options.verbose);
  EXPECT_TRUE(Parse({"--verbose"}).options.verbose);
}

}  // namespace
