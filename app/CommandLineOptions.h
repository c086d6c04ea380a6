#pragma once
// What every subcommand's parser shares: the checks that take a number exactly or
// refuse it, the non-empty name check, the options every command takes, and the
// help texts more than one command shows.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

#include "app/CommandLine.h"

namespace app {

// A whole number from min to max, checked as written so nothing is clamped, wrapped or rounded.
CLI::Validator WholeNumber(uint64_t min, uint64_t max);
// A finite decimal number above `above` and at most `atMost`; the reason for a
// refusal says which of the two it missed.
CLI::Validator Decimal(double above, double atMost, const std::string& range);
// A frame time: a number above 0 and at most 1 second that stays positive as the float the world steps with.
CLI::Validator FrameTime();
// A file or folder name that is not empty.
CLI::Validator NotEmpty();

// --data-dir, --assets, --log, --verbose, --remote-config, --ads.
void AddCommonOptions(CLI::App& app, Options& o);

// The window's controls, for the help of the program and of play.
extern const char* const kControlsHelp;
// How a signal stops a headless command.
extern const char* const kStopHelp;

}  // namespace app

namespace app {

// One subcommand of juicestand. `add` puts it on the parser, with its options only
// when `withOptions` (the first word names another subcommand otherwise, and building
// options nobody asked for is a sizeable share of a short headless run). `check`, once
// it is the one parsed, tests what no single option can, and returns the reason of a
// usage error or nothing; it may be null.
struct Subcommand {
  const char* name;
  Command command;
  CLI::App* (*add)(CLI::App& cli, Options& o, bool withOptions);
  std::string (*check)(const Options& o);
};

}  // namespace app
