#pragma once
// `juicestand balance`: its command line. Usage errors come back as one line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct BalanceOptions {
  std::vector<uint64_t> seeds;  // in the order given, each once
  int32_t levels = 3;
  int32_t jobs = 0;  // 0 until parsed: then at least 1
  std::string outDir;
  // Handed on to every run.
  std::string assetsDir;
  bool adsAvailable = true;
  bool help = false;  // the help was printed
};

// "1-40", "7", or a comma list of both ("1-5,9"); a reason when it is not one.
std::optional<std::vector<uint64_t>> ParseSeeds(const std::string& text, std::string* why);

// argv from "balance" on. Nothing when the command line is not right: `error`
// then holds the reason (empty after --help, which prints the help).
std::optional<BalanceOptions> ParseBalanceCommandLine(int argc, const char* const* argv, std::string* error);

}  // namespace app
