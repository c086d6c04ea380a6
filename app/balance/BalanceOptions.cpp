/*
 * Turns the command line of the balance command into a checked set of options. CLI11 handles the
 * flags and their ranges, while the seed list is taken as plain text and expanded afterwards by
 * ParseSeeds. Both steps report through the same error string, and an empty one tells the caller
 * that help was printed.
 */
#include "app/balance/BalanceOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <iostream>
#include <thread>

namespace app {

namespace {

constexpr size_t kMostSeeds = 100000;

// Accepts digits only and the whole text: empty text, a sign, trailing characters or a number
// beyond 64 bits all give nothing.
std::optional<uint64_t> Whole(std::string_view text) {
  uint64_t n = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return n;
}

}  // namespace

// Expands the comma list from left to right and keeps the first place of a repeated seed: "3,1-4"
// gives 3, 1, 2, 4.
std::optional<std::vector<uint64_t>> ParseSeeds(const std::string& text, std::string* why) {
  std::vector<uint64_t> seeds;
  std::string_view rest = text;
  while (true) {
    const size_t comma = rest.find(',');
    const std::string_view part = rest.substr(0, comma);
    const size_t dash = part.find('-');
    const auto first = Whole(part.substr(0, dash));
    // A single seed is a range of one, 7 to 7. Only the first dash splits, so in "1-5-9" the rest
    // "5-9" is no number and is refused.
    const auto last = dash == std::string_view::npos ? first : Whole(part.substr(dash + 1));
    if (!first || !last) {
      *why = "--seeds " + text + ": expected a seed, a range like 1-40, or a comma list of them";
      return std::nullopt;
    }
    if (*first > *last) {
      *why =
          "--seeds " + text + ": the range " + std::string(part) + " runs backwards (its first seed is above its last)";
      return std::nullopt;
    }
    // The range is tested alone first, so the sum after it cannot overflow. 0-99999 just passes,
    // with a difference of 99999.
    if (*last - *first >= kMostSeeds || seeds.size() + (*last - *first) >= kMostSeeds) {
      *why = "--seeds " + text + ": more than " + std::to_string(kMostSeeds) + " seeds";
      return std::nullopt;
    }
    // The end is tested after the seed is used, since s <= last would never turn false for a range
    // that ends at the largest 64-bit number.
    for (uint64_t s = *first;; ++s) {
      if (std::find(seeds.begin(), seeds.end(), s) == seeds.end()) seeds.push_back(s);
      if (s == *last) break;
    }
    if (comma == std::string_view::npos) break;
    // After a trailing comma the rest is empty, and the next round refuses it.
    rest = rest.substr(comma + 1);
  }
  return seeds;
}

std::optional<BalanceOptions> ParseBalanceCommandLine(int argc, const char* const* argv, std::string* error) {
  BalanceOptions o;
  std::string seeds;
  // hardware_concurrency may return 0 when the count is unknown.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  o.jobs = static_cast<int32_t>(std::min(cores, 8u));
  CLI::App cli{"Play many seeds with the autopilot and write a balance report with plots", "juicestand balance"};
  cli.add_option("--seeds", seeds, "Seeds to play: 1-40, 7, or a comma list of both")->required()->type_name("A-B");
  cli.add_option("--levels", o.levels, "Levels each seed plays (default 3)")->check(CLI::Range(1, 100))->type_name("N");
  cli.add_option("--jobs", o.jobs, "Runs at the same time (default: the cores, at most 8)")
      ->check(CLI::Range(1, 256))
      ->type_name("N");
  cli.add_option("--out", o.outDir, "Folder for index.html, balance.svg and each seed's files")
      ->required()
      ->type_name("DIR");
  cli.add_option("--assets", o.assetsDir, "Folder of the settings and data files, for every run")->type_name("DIR");
  cli.add_option_function<std::string>(
         "--ads", [&o](const std::string& fill) { o.adsAvailable = fill == "available"; },
         "Whether ads are available to show (default: available)")
      ->check(CLI::IsMember({"available", "none"}))
      ->type_name("available|none");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // The help exception derives from ParseError, so this handler has to stand before the general
    // one. exit prints the help text.
    cli.exit(e);
    error->clear();
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    std::string reason = e.what();
    // Keeps the first line only, as callers print the error as one line.
    if (const auto nl = reason.find('\n'); nl != std::string::npos) reason.resize(nl);
    *error = reason;
    return std::nullopt;
  }
  if (o.outDir.empty()) {
    *error = "--out needs a folder";
    return std::nullopt;
  }
  const auto parsed = ParseSeeds(seeds, error);
  if (!parsed) return std::nullopt;
  o.seeds = *parsed;
  return o;
}

}  // namespace app
