#pragma once
// `juicestand balance --seeds 1-40 --levels 3 [--jobs N] --out DIR`: plays every seed
// with the autopilot in child processes of this same program (`autoplay --timeline`,
// each in a data folder of its own, a few at a time), shows how far it has got, and
// writes DIR/index.html and DIR/balance.svg from the timelines (BalanceReport), with
// each seed's timeline and output under DIR/seeds/.

namespace app {

// argv from the word "balance" on. Exit code: 0 when the report is written (seeds
// that did not finish are findings in it), 2 on bad usage, 1 when it cannot be written.
int RunBalance(int argc, const char* const* argv);

}  // namespace app
