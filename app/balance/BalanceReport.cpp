/*
 * Builds the balance report from the timelines of many seeds, as one HTML page and one SVG
 * picture. The constructor sorts the runs and checks the pacing of each level once; the sections
 * and charts then only read those runs and marks, so they can be built in whatever order. Levels
 * are numbered from 1 and reached through LevelOf, which gives null for a level a seed never
 * began, and each chart and table skips such seeds. Most figures are quantiles over the seeds that
 * remain, and a missing one is printed as a dash.
 */
#include "app/balance/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "app/autopilot/PurchaseTally.h"
#include "app/balance/SvgChart.h"

namespace app {

namespace {

// Shared by the drawings and their legends, so a colour keeps its meaning from chart to chart.
constexpr const char* kSeedColour = "#4a7fb5";
constexpr const char* kMedianColour = "#102a43";
constexpr const char* kBreakColour = "#d64545";
constexpr const char* kGoodColour = "#3f9142";

// Rounds to the nearest second before splitting, so 59.6 gives 1:00 and never 0:60.
std::string Clock(double seconds) {
  char buffer[32];
  const long s = std::lround(seconds);
  std::snprintf(buffer, sizeof buffer, "%ld:%02ld", s / 60, s % 60);
  return buffer;
}

std::string Fixed(double v, int decimals = 0) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

// Pass false for coins and counts, which are printed as whole numbers instead of minutes and
// seconds.
std::string OrDash(const std::optional<double>& v, bool clock = true) {
  return v ? (clock ? Clock(*v) : Fixed(*v)) : "–";
}

// A chart's drawing placed at (x, y) inside another SVG.
std::string At(const std::string& svg, double x, double y) {
  // Cuts away the outer svg tag, from the start through the first '>', and the last closing tag.
  // Whatever that outer tag had set is lost, which is why the group sets the font itself.
  const size_t open = svg.find('>') + 1;
  const size_t close = svg.rfind("</svg>");
  return "<g transform=\"translate(" + Fixed(x) + "," + Fixed(y) + ")\" font-family=\"sans-serif\" font-size=\"11\">" +
         svg.substr(open, close - open) + "</g>\n";
}

// The times at which each seed first reached each milestone of a level, in a fixed order of rows.
struct Milestones {
  // Holds each row in table order, reached or not; the map below has an entry only for rows that
  // some seed reached.
  std::vector<std::string> rows;
  std::map<std::string, std::vector<std::pair<uint64_t, double>>> reached;  // row -> (seed, t)
};

// Which purchase a row counts: #1, #2, #3, #5, #10, ... of the level.
constexpr int kNthPurchases[] = {1, 2, 3, 5, 10, 20, 30, 40, 50, 75, 100};

// Collects times under row names built as text. A name stored in reached must match one in rows
// exactly, or its times appear in neither the plot nor the table.
Milestones MilestonesOf(const std::vector<std::pair<uint64_t, const AutoplayTimeline::Level*>>& levels) {
  Milestones m;
  std::vector<std::string> zoneRows;
  for (int n : kNthPurchases) m.rows.push_back("purchase #" + std::to_string(n));
  for (const char* kind : PurchaseTally::kKinds) m.rows.push_back(std::string("first ") + kind);
  size_t mostZones = 0;
  for (const auto& [seed, level] : levels) {
    // The nth purchase is at index n - 1. A seed with 12 purchases fills the rows up to #10 and
    // adds nothing to #20 and above.
    const std::vector<double> times = PurchaseTimes(*level);
    for (int n : kNthPurchases)
      if (static_cast<size_t>(n) <= times.size())
        m.reached["purchase #" + std::to_string(n)].emplace_back(seed, times[static_cast<size_t>(n) - 1]);
    std::set<std::string> kinds;
    size_t zones = 0;
    for (const AutoplayTimeline::Step& s : level->steps) {
      std::string row;
      // The insert succeeds only the first time a kind turns up in this level, so later purchases
      // of that kind leave the row empty and are skipped.
      if (s.what == "purchase" && kinds.insert(s.kind).second) row = "first " + s.kind;
      // Zones are numbered in the order this seed opened them, so "zone 2" may be a different
      // place for another seed.
      if (s.what == "zone") row = "zone " + std::to_string(++zones);
      // The kind becomes part of the row name, and only "first" and "second" match the bridge rows
      // added at the end.
      if (s.what == "bridge") row = s.kind + " bridge";
      if (s.what == "dock") row = "dock";
      if (!row.empty()) m.reached[row].emplace_back(seed, s.t);
    }
    mostZones = std::max(mostZones, zones);
  }
  // The seed that opened the most zones decides how many zone rows there are.
  for (size_t z = 1; z <= mostZones; ++z) m.rows.push_back("zone " + std::to_string(z));
  for (const char* row : {"first bridge", "second bridge", "dock"}) m.rows.push_back(row);
  // Rows nobody reached stay out of the plot; the table says so.
  return m;
}

// Drops the seeds and keeps the times, in the form Quantile takes.
std::vector<double> Values(const std::vector<std::pair<uint64_t, double>>& of) {
  std::vector<double> v;
  for (const auto& [seed, t] : of) v.push_back(t);
  return v;
}

// The sections rely on these class names: l aligns text left, ok and bad colour a verdict, and
// note is for the explanations.
const char* const kStyle = R"(body{font-family:sans-serif;margin:24px auto;max-width:1180px;color:#1f2933}
h1{font-size:22px}h2{font-size:18px;margin-top:32px;border-bottom:1px solid #ccc}h3{font-size:15px}
table{border-collapse:collapse;margin:8px 0 16px}td,th{border:1px solid #d0d0d0;padding:3px 8px;text-align:right}
th{background:#f0f0ec}td.l,th.l{text-align:left}.bad{color:#d64545;font-weight:bold}.ok{color:#3f9142}
.note{color:#52606d;font-size:13px}svg{display:block;margin:6px 0})";

}  // namespace

// Sorting by seed makes the charts and tables independent of the order the seeds were given in.
// The marks are gathered from the sorted runs, so they come out ordered by seed and then by level.
BalanceReport::BalanceReport(std::vector<SeedRun> runs, int32_t levels, std::string command)
    : _runs(std::move(runs)), _levels(levels), _command(std::move(command)) {
  std::sort(_runs.begin(), _runs.end(), [](const SeedRun& a, const SeedRun& b) { return a.seed < b.seed; });
  for (const SeedRun& run : _runs)
    for (int32_t place = 1; place <= _levels; ++place)
      if (const AutoplayTimeline::Level* level = LevelOf(run, place)) {
        std::vector<PacingMark> m = CheckPacing(run.seed, place, *level);
        _marks.insert(_marks.end(), m.begin(), m.end());
      }
}

// The one place that turns a level number into an index. Null covers a run without a timeline, a
// number below 1 and a level the seed never began, so callers need a single test.
const AutoplayTimeline::Level* BalanceReport::LevelOf(const SeedRun& run, int32_t place) const {
  if (!run.timeline || place < 1 || static_cast<size_t>(place) > run.timeline->levels.size()) return nullptr;
  return &run.timeline->levels[static_cast<size_t>(place) - 1];
}

// Gives at most one entry per seed, its first level that is missing or has no end. With three
// levels, a seed that ended level 1 and stuck in level 2 gives only level 2. A run without a
// timeline counts as unfinished at level 1.
std::vector<std::pair<uint64_t, int32_t>> BalanceReport::Unfinished() const {
  std::vector<std::pair<uint64_t, int32_t>> out;
  for (const SeedRun& run : _runs)
    for (int32_t place = 1; place <= _levels; ++place) {
      const AutoplayTimeline::Level* level = LevelOf(run, place);
      if (!level || !level->end) {
        out.emplace_back(run.seed, place);
        break;  // the levels after it were never played
      }
    }
  return out;
}

// Takes the median at each step over the seeds that have a coin count at that time, so fewer seeds
// may stand behind the later points. The step must be above zero, or the loop would never move on.
std::vector<std::pair<double, double>> BalanceReport::MedianCoins(int32_t place, double step) const {
  std::vector<std::pair<double, double>> out;
  for (double t = 0.0;; t += step) {
    std::vector<double> at;
    for (const SeedRun& run : _runs)
      if (const auto* level = LevelOf(run, place))
        if (const auto coins = CoinsAt(*level, t)) at.push_back(*coins);
    // An empty moment ends the curve, except at time zero, where the coin records may not have
    // begun yet.
    if (at.empty() && t > 0.0) break;
    if (!at.empty()) out.emplace_back(t, *Quantile(at, 0.5));
  }
  return out;
}

std::string BalanceReport::CoinsChart(int32_t place, double width, double height) const {
  // Starting at a minute and 10 coins gives the axes a length even when no seed has data for the
  // level.
  double longest = 60.0, most = 10.0;
  for (const SeedRun& run : _runs)
    if (const auto* level = LevelOf(run, place))
      for (const auto& [t, coins] : level->coins) {
        longest = std::max(longest, t);
        most = std::max(most, static_cast<double>(coins));
      }
  SvgChart chart(width, height, "Level " + std::to_string(place) + ": coins over game time");
  chart.SetX(0.0, longest, "game minutes", true);
  chart.SetY(0.0, most * 1.05, "coins");
  // The grid has about 300 steps at most and is a multiple of 5 seconds. For 2400 seconds, 2400 /
  // 300 is 8, which rounds up to 10; a level of 1200 seconds gives 4, which becomes 5.
  const double step = std::max(5.0, std::ceil(longest / 300.0 / 5.0) * 5.0);
  SvgChart::Points low, high;
  for (double t = 0.0; t <= longest + step; t += step) {
    std::vector<double> at;
    for (const SeedRun& run : _runs)
      if (const auto* level = LevelOf(run, place))
        if (const auto coins = CoinsAt(*level, t)) at.push_back(*coins);
    // A band needs a spread, so moments with fewer than two seeds are left out.
    if (at.size() < 2) continue;
    low.emplace_back(t, *Quantile(at, 0.1));
    high.emplace_back(t, *Quantile(at, 0.9));
  }
  chart.Band(low, high, kSeedColour, 0.18);
  for (const SeedRun& run : _runs)
    if (const auto* level = LevelOf(run, place)) {
      // On the chart's own grid: finer than a pixel would only make the file bigger.
      SvgChart::Points line;
      for (double t = 0.0; t <= longest + step; t += step)
        if (const auto coins = CoinsAt(*level, t)) line.emplace_back(t, *coins);
      // A seed without an end to this level is drawn in the colour the legend calls "did not
      // finish".
      chart.Line(line, level->end ? kSeedColour : kBreakColour, 0.8, 0.45);
    }
  // Uses the same step as the lines, so the median is taken at the very times they are drawn at.
  chart.Line(MedianCoins(place, step), kMedianColour, 2.6);
  chart.Legend({{kSeedColour, "a seed"}, {kBreakColour, "did not finish"}, {kMedianColour, "median"}});
  return chart.Svg();
}

// One row per seed that began level 1. Problem spans are not worked out here but picked from the
// marks by seed, level and rule name.
std::string BalanceReport::PacingChart(double width) const {
  std::vector<std::string> rows;
  std::vector<const SeedRun*> shown;
  // Starts at the top of the yardstick, so the green band fits on the axis even when each seed was
  // quicker.
  double longest = Pacing::kLevel1Max;
  for (const SeedRun& run : _runs)
    if (const auto* level = LevelOf(run, 1)) {
      // Both lists grow together, so index i means the same seed as a label and as a run.
      rows.push_back("seed " + std::to_string(run.seed));
      shown.push_back(&run);
      if (!level->coins.empty()) longest = std::max(longest, level->coins.back().first);
    }
  // MainSvg works out this height again to place the chart, so the two formulas must stay equal.
  // Forty rows give 96 + 520 = 616.
  SvgChart chart(width, 96.0 + 13.0 * static_cast<double>(rows.size()),
                 "Level 1: purchases of each seed against the pacing yardstick");
  chart.SetX(0.0, longest, "game minutes", true);
  chart.SetRows(rows);
  const double n = static_cast<double>(rows.size());
  // Rows are centred on whole numbers, so running from -0.5 to n - 0.5 covers the first and last
  // rows in full.
  chart.Band({{Pacing::kLevel1Min, -0.5}, {Pacing::kLevel1Max, -0.5}},
             {{Pacing::kLevel1Min, n - 0.5}, {Pacing::kLevel1Max, n - 0.5}}, kGoodColour, 0.12);
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto* level = LevelOf(*shown[i], 1);
    const double y = static_cast<double>(i);
    // An unfinished level has no length of its own, so its last coin record stands in for it, or 0
    // when there is none.
    const double played = level->end ? level->seconds() : (level->coins.empty() ? 0.0 : level->coins.back().first);
    chart.Span(0.0, played, y, 2, "#9aa5b1");
    for (const PacingMark& m : _marks)
      if (m.seed == shown[i]->seed && m.level == 1 && (m.rule == "first purchase" || m.rule == "long stretch"))
        chart.Span(m.from, m.to, y, 6, kBreakColour, m.rule + ": " + m.what);
    // A gap too long early on is a stretch; purchases too close together are a thin line under the row.
    for (const PacingMark& m : _marks)
      if (m.seed == shown[i]->seed && m.level == 1 && (m.rule == "early gap" || m.rule == "early rush"))
        chart.Span(m.from, m.to, m.rule == "early gap" ? y : y + 0.32, m.rule == "early gap" ? 6 : 1.5, "#f0a202",
                   m.rule + ": " + m.what);
    chart.Ticks(PurchaseTimes(*level), y, 4, kMedianColour, 1);
    // The level length rule shows in the colour of the end dot, unlike the other rules, which are
    // drawn as spans.
    const bool badLength = std::any_of(_marks.begin(), _marks.end(), [&](const PacingMark& m) {
      return m.seed == shown[i]->seed && m.level == 1 && m.rule == "level length";
    });
    chart.Dot(played, y, 4, badLength ? kBreakColour : kGoodColour,
              level->end ? "level 1 took " + Clock(played) : "did not finish");
  }
  chart.Legend({{kMedianColour, "a purchase"},
                {kBreakColour, "first purchase after 1:00, or over 3:00 without one"},
                {"#f0a202", "early on: over 1:30 without one (thick), under 0:30 apart (thin)"},
                {kGoodColour, "level 1 in 20-40 min"}});
  return chart.Svg();
}

// Lays the coin charts side by side, one 380-wide panel per level, and puts the pacing chart below
// them across the full width. Three levels make a picture 1140 wide.
std::string BalanceReport::MainSvg() const {
  const double panel = 380.0, height = 260.0;
  const std::string pacing = PacingChart(panel * std::max(1, _levels));
  // Counts the seeds that began level 1, by the same test that gives PacingChart its rows.
  const auto begun = std::count_if(_runs.begin(), _runs.end(), [this](const SeedRun& r) { return LevelOf(r, 1); });
  const double pacingHeight = 96.0 + 13.0 * static_cast<double>(begun);
  std::string body;
  for (int32_t place = 1; place <= _levels; ++place)
    body += At(CoinsChart(place, panel, height), panel * (place - 1), 0);
  body += At(pacing, 0, height + 10);
  // With 40 seeds the height is 260 + 10 + 616 = 886.
  const double w = panel * std::max(1, _levels), h = height + 10 + pacingHeight;
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Fixed(w) + "\" height=\"" + Fixed(h) +
         "\" viewBox=\"0 0 " + Fixed(w) + " " + Fixed(h) +
         "\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n" + body + "</svg>\n";
}

// The yardstick is written out in words and in the chart's legend, so a change to the pacing
// limits has to be carried over to both texts by hand.
std::string BalanceReport::PacingSection() const {
  std::string out =
      "<h2 id=\"pacing\">Pacing against the yardstick</h2>\n<p class=\"note\">The yardstick: the first "
      "purchase of a level within 1:00; early on (level 1's first ten minutes) a purchase every 0:30 "
      "to 1:30; never more than 3:00 without one in level 1; level 1 in 20 to 40 game minutes. A zone "
      "counts as a purchase, and so does one paid by an ad.</p>\n";
  out += "<table><tr><th class=\"l\">rule</th><th>seeds that break it</th><th>breaks</th></tr>\n";
  // These names are compared with the rule of each mark, so a renamed rule must be renamed here
  // too, or its line would show zero breaks.
  for (const char* rule : {"first purchase", "early gap", "early rush", "long stretch", "level length"}) {
    std::set<uint64_t> seeds;
    size_t count = 0;
    for (const PacingMark& m : _marks)
      if (m.rule == rule) {
        // One seed may break a rule many times: the set counts it once, while count takes each
        // break.
        seeds.insert(m.seed);
        ++count;
      }
    out += "<tr><td class=\"l\">" + std::string(rule) + "</td><td class=\"" + (seeds.empty() ? "ok" : "bad") + "\">" +
           std::to_string(seeds.size()) + " of " + std::to_string(_runs.size()) + "</td><td>" + std::to_string(count) +
           "</td></tr>\n";
  }
  out += "</table>\n" + PacingChart(1160);
  out +=
      "<h3>Every break</h3>\n<table><tr><th>seed</th><th>level</th><th class=\"l\">rule</th><th>from</th>"
      "<th>to</th><th class=\"l\">what</th></tr>\n";
  for (const PacingMark& m : _marks)
    out += "<tr><td>" + std::to_string(m.seed) + "</td><td>" + std::to_string(m.level) + "</td><td class=\"l bad\">" +
           m.rule + "</td><td>" + Clock(m.from) + "</td><td>" + Clock(m.to) + "</td><td class=\"l\">" +
           Escaped(m.what) + "</td></tr>\n";
  if (_marks.empty()) out += "<tr><td colspan=\"6\" class=\"l ok\">no seed breaks the yardstick</td></tr>\n";
  return out + "</table>\n";
}

// The plot shows only milestones that some seed reached, while the table lists them all, with
// dashes for the rest.
std::string BalanceReport::MilestoneSection(int32_t place) const {
  std::vector<std::pair<uint64_t, const AutoplayTimeline::Level*>> levels;
  for (const SeedRun& run : _runs)
    if (const auto* level = LevelOf(run, place)) levels.emplace_back(run.seed, level);
  const Milestones m = MilestonesOf(levels);
  std::vector<std::string> rows;
  // At least a minute, so the axis has a length even when the milestones all come early.
  double longest = 60.0;
  for (const std::string& row : m.rows)
    if (m.reached.count(row)) {
      rows.push_back(row);
      for (const auto& [seed, t] : m.reached.at(row)) longest = std::max(longest, t);
    }
  std::string out = "<h3>Level " + std::to_string(place) + "</h3>\n";
  if (!rows.empty()) {
    SvgChart chart(1160, 96.0 + 16.0 * static_cast<double>(rows.size()),
                   "Level " + std::to_string(place) + ": game time to each purchase, zone, bridge and the dock");
    chart.SetX(0.0, longest, "game minutes since the level began", true);
    chart.SetRows(rows);
    for (size_t i = 0; i < rows.size(); ++i) {
      // The lookup cannot fail and the quantiles below always have a value, because rows holds
      // only milestones with an entry.
      const auto& reached = m.reached.at(rows[i]);
      for (const auto& [seed, t] : reached)
        chart.Dot(t, static_cast<double>(i), 2.5, kSeedColour, "seed " + std::to_string(seed) + ": " + Clock(t));
      const std::vector<double> v = Values(reached);
      chart.Box(*Quantile(v, 0.25), *Quantile(v, 0.5), *Quantile(v, 0.75), static_cast<double>(i), kMedianColour);
    }
    out += chart.Svg();
  }
  out +=
      "<table><tr><th class=\"l\">milestone</th><th>seeds reaching it</th><th>fastest</th><th>10%</th>"
      "<th>median</th><th>90%</th><th>slowest</th></tr>\n";
  for (const std::string& row : m.rows) {
    // Looks up without creating an entry; an unreached milestone becomes an empty list and is
    // printed as 0 seeds.
    const auto it = m.reached.find(row);
    const std::vector<double> v = it == m.reached.end() ? std::vector<double>{} : Values(it->second);
    // Measured against the seeds that began this level, not against all runs. Quantile 0 is the
    // fastest and 1 the slowest.
    out += "<tr><td class=\"l\">" + row + "</td><td>" + std::to_string(v.size()) + " of " +
           std::to_string(levels.size()) + "</td><td>" + OrDash(Quantile(v, 0)) + "</td><td>" +
           OrDash(Quantile(v, 0.1)) + "</td><td><b>" + OrDash(Quantile(v, 0.5)) + "</b></td><td>" +
           OrDash(Quantile(v, 0.9)) + "</td><td>" + OrDash(Quantile(v, 1)) + "</td></tr>\n";
  }
  return out + "</table>\n";
}

// Only finished levels give a time, but the table counts them against all runs, so "30 of 40" also
// tells how many seeds fell short.
std::string BalanceReport::LevelTimesSection() const {
  std::vector<std::string> rows;
  std::vector<std::vector<std::pair<uint64_t, double>>> times;
  double longest = Pacing::kLevel1Max;
  for (int32_t place = 1; place <= _levels; ++place) {
    rows.push_back("level " + std::to_string(place));
    // Added even when nobody finishes the level, which keeps times and rows in step.
    times.emplace_back();
    for (const SeedRun& run : _runs)
      if (const auto* level = LevelOf(run, place); level && level->end) {
        times.back().emplace_back(run.seed, level->seconds());
        longest = std::max(longest, level->seconds());
      }
  }
  SvgChart chart(1160, 96.0 + 34.0 * static_cast<double>(rows.size()), "Level times: every seed, and the middle half");
  chart.SetX(0.0, longest * 1.02, "game minutes", true);
  chart.SetRows(rows);
  // Spans only the first row, from -0.5 to 0.5, because the yardstick is about level 1.
  chart.Band({{Pacing::kLevel1Min, -0.5}, {Pacing::kLevel1Max, -0.5}},
             {{Pacing::kLevel1Min, 0.5}, {Pacing::kLevel1Max, 0.5}}, kGoodColour, 0.12);
  std::string table =
      "<table><tr><th class=\"l\">level</th><th>finished</th><th>fastest</th><th>25%</th>"
      "<th>median</th><th>75%</th><th>slowest</th></tr>\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::vector<double> v = Values(times[i]);
    for (const auto& [seed, t] : times[i])
      chart.Dot(t, static_cast<double>(i) + 0.22 * std::sin(static_cast<double>(seed) * 2.4), 3, kSeedColour,
                "seed " + std::to_string(seed) + ": " + Clock(t));
    // Without a finished seed there are no quantiles to read, so the row gets no box.
    if (!v.empty())
      chart.Box(*Quantile(v, 0.25), *Quantile(v, 0.5), *Quantile(v, 0.75), static_cast<double>(i), kMedianColour);
    table += "<tr><td class=\"l\">" + rows[i] + "</td><td>" + std::to_string(v.size()) + " of " +
             std::to_string(_runs.size()) + "</td><td>" + OrDash(Quantile(v, 0)) + "</td><td>" +
             OrDash(Quantile(v, 0.25)) + "</td><td><b>" + OrDash(Quantile(v, 0.5)) + "</b></td><td>" +
             OrDash(Quantile(v, 0.75)) + "</td><td>" + OrDash(Quantile(v, 1)) + "</td></tr>\n";
  }
  return "<h2 id=\"times\">Level times</h2>\n<p class=\"note\">The green span is level 1's yardstick, 20 to 40 "
         "minutes.</p>\n" +
         chart.Svg() + table + "</table>\n";
}

// Works from the coins that each level's books list by key. Each group adds up one or more keys,
// such as the three tanks, and a key in no group is left out of the shares and the totals.
std::string BalanceReport::CoinFlowSection() const {
  const std::vector<std::pair<std::string, std::vector<std::string>>> sources = {{"cups", {"cup"}},
                                                                                 {"tips", {"tip"}},
                                                                                 {"selling", {"selling"}},
                                                                                 {"investor", {"investor"}},
                                                                                 {"flower chests", {"chest"}}};
  const std::vector<std::pair<std::string, std::vector<std::string>>> sinks = {
      {"tanks", {"lemonadeTank", "strawberryTank", "orangeTank"}},
      {"seats", {"customerSlot"}},
      {"workers", {"worker"}},
      {"speed", {"speed"}},
      {"stack", {"stack"}},
      {"furniture", {"furniture"}},
      {"zones", {"zone"}}};
  // Indexed by group, so there must be at least as many colours as the longer list has groups; the
  // seven sinks use all of them.
  const char* colours[] = {"#4a7fb5", "#f0a202", "#3f9142", "#8e44ad", "#d64545", "#52606d", "#00a3a3"};
  std::string out =
      "<h2 id=\"coins\">Where the coins come from and where they go</h2>\n<p class=\"note\">Each bar "
      "is the share of all seeds' coins in the level; the tables give the median per seed.</p>\n";
  // The same code draws both directions, first the coins earned and then the coins spent.
  for (const bool in : {true, false}) {
    const auto& groups = in ? sources : sinks;
    SvgChart chart(1160, 96.0 + 30.0 * _levels, in ? "Coins earned, by source" : "Coins spent, on");
    chart.SetX(0.0, 100.0, "% of the level's coins");
    std::vector<std::string> rows;
    for (int32_t place = 1; place <= _levels; ++place) rows.push_back("level " + std::to_string(place));
    chart.SetRows(rows);
    std::string table = "<table><tr><th class=\"l\">level</th>";
    for (const auto& g : groups) table += "<th>" + g.first + "</th>";
    table += "<th>all</th></tr>\n";
    for (int32_t place = 1; place <= _levels; ++place) {
      std::vector<std::vector<double>> perSeed(groups.size());
      std::vector<double> all;
      std::vector<double> totals(groups.size(), 0.0);
      for (const SeedRun& run : _runs)
        if (const auto* level = LevelOf(run, place)) {
          // Both branches have to be the same kind of map for the reference to bind without a
          // copy.
          const auto& book = in ? level->earned : level->spent;
          double sum = 0.0;
          for (size_t g = 0; g < groups.size(); ++g) {
            // A missing key counts as 0 and is still added, so the median covers the seeds that
            // never used a group: 0, 0 and 50 give 0.
            double v = 0.0;
            for (const std::string& key : groups[g].second)
              if (const auto it = book.find(key); it != book.end()) v += static_cast<double>(it->second);
            perSeed[g].push_back(v);
            totals[g] += v;
            sum += v;
          }
          all.push_back(sum);
        }
      double grand = 0.0;
      // The bar pools the coins of all seeds, so a rich seed weighs more. Totals of 300 and 100
      // give 75% and 25%, drawn from 0 to 75 and from 75 to 100.
      for (double t : totals) grand += t;
      double x = 0.0;
      // With no coins at all the bar stays empty, which also avoids dividing by zero.
      for (size_t g = 0; g < groups.size() && grand > 0.0; ++g) {
        const double share = 100.0 * totals[g] / grand;
        chart.Span(x, x + share, place - 1, 18, colours[g], groups[g].first + ": " + Fixed(share, 1) + "%");
        x += share;
      }
      table += "<tr><td class=\"l\">level " + std::to_string(place) + "</td>";
      for (size_t g = 0; g < groups.size(); ++g) table += "<td>" + OrDash(Quantile(perSeed[g], 0.5), false) + "</td>";
      // This is the median of each seed's sum, so the group medians beside it need not add up to
      // it.
      table += "<td><b>" + OrDash(Quantile(all, 0.5), false) + "</b></td></tr>\n";
    }
    std::vector<std::pair<std::string, std::string>> legend;
    for (size_t g = 0; g < groups.size(); ++g) legend.emplace_back(colours[g], groups[g].first);
    chart.Legend(legend);
    out += chart.Svg() + table + "</table>\n";
  }
  return out;
}

// Medians and maxima are taken over the seeds that began the level, whether or not they finished
// it.
std::string BalanceReport::AdsSection() const {
  std::string out =
      "<h2 id=\"ads\">Ads watched per level</h2>\n<table><tr><th class=\"l\">level</th>"
      "<th>rewarded, median</th><th>rewarded, most</th><th>purchases an ad paid, median</th>"
      "<th>interstitials, median</th><th>interstitials, most</th></tr>\n";
  for (int32_t place = 1; place <= _levels; ++place) {
    std::vector<double> rewarded, inter, paid;
    for (const SeedRun& run : _runs)
      if (const auto* level = LevelOf(run, place)) {
        rewarded.push_back(level->rewardedAds);
        inter.push_back(level->interstitialAds);
        // Counts each step that carries the ad flag, whatever the step is, so a zone paid by an ad
        // is included.
        paid.push_back(static_cast<double>(std::count_if(level->steps.begin(), level->steps.end(),
                                                         [](const AutoplayTimeline::Step& s) { return s.ad; })));
      }
    out += "<tr><td class=\"l\">level " + std::to_string(place) + "</td><td><b>" +
           OrDash(Quantile(rewarded, 0.5), false) + "</b></td><td>" + OrDash(Quantile(rewarded, 1), false) +
           "</td><td>" + OrDash(Quantile(paid, 0.5), false) + "</td><td><b>" + OrDash(Quantile(inter, 0.5), false) +
           "</b></td><td>" + OrDash(Quantile(inter, 1), false) + "</td></tr>\n";
  }
  return out + "</table>\n";
}

// Names the saved recording for both sides: RunBalance moves the file to this name and the
// unfinished table links to it.
std::string BalanceReport::ReplayFileName(uint64_t seed) { return "seed-" + std::to_string(seed) + ".replay.jsonl"; }

// One line per unfinished seed, with where it stopped and the command that plays it again. The
// command and the links are relative to the report's folder, so the folder can be moved as a
// whole.
std::string BalanceReport::UnfinishedSection() const {
  std::string out = "<h2 id=\"unfinished\">Seeds that did not finish a level</h2>\n";
  const auto unfinished = Unfinished();
  if (unfinished.empty()) return out + "<p class=\"ok\">Every seed finished every level.</p>\n";
  out +=
      "<table><tr><th>seed</th><th>level</th><th>played</th><th class=\"l\">last goal</th>"
      "<th class=\"l\">to play it again</th><th class=\"l\">files</th></tr>\n";
  for (const auto& [seed, place] : unfinished) {
    // The seed is copied into s because C++17 does not let a lambda capture a structured binding.
    // The search always finds a run, as Unfinished takes its seeds from the same list.
    const auto run = std::find_if(_runs.begin(), _runs.end(), [s = seed](const SeedRun& r) { return r.seed == s; });
    const auto* level = LevelOf(*run, place);
    // A seed that never began the level, or has no coin record in it, gets a dash.
    const std::string played = level && !level->coins.empty() ? Clock(level->coins.back().first) : "–";
    // The last goal comes from the timeline and may be missing; the run's problem follows it,
    // after a semicolon when both are there.
    std::string goal = run->timeline ? run->timeline->lastGoal : "";
    if (!run->problem.empty()) goal += (goal.empty() ? "" : "; ") + run->problem;
    const std::string name = "seed-" + std::to_string(seed);
    out += "<tr><td>" + std::to_string(seed) + "</td><td>" + std::to_string(place) + "</td><td>" + played +
           "</td><td class=\"l\">" + Escaped(goal) + "</td><td class=\"l\"><code>juicestand replay seeds/" +
           ReplayFileName(seed) + "</code> (or <code>play --replay</code> to watch it)</td><td class=\"l\"><a href=\"" +
           "seeds/" + ReplayFileName(seed) + "\">replay</a> · <a href=\"seeds/" + name +
           ".json\">timeline</a> · <a href=\"seeds/" + name + ".log\">output</a></td></tr>\n";
  }
  return out + "</table>\n";
}

// Styles and charts are written into the page itself, so only the per-seed files are linked. The
// links at the top depend on the ids in the section headings, which must keep the same spelling.
std::string BalanceReport::Html() const {
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Juice Stand balance "
      "report</title><style>" +
      std::string(kStyle) + "</style></head><body>\n<h1>Juice Stand balance report</h1>\n";
  const auto unfinished = Unfinished();
  // Seeds with at least one mark in whatever level, each counted once however many rules it
  // breaks.
  std::set<uint64_t> breaking;
  for (const PacingMark& m : _marks) breaking.insert(m.seed);
  // The command holds what the user typed, such as folder names, so it is escaped before it goes
  // into the page.
  out += "<p><code>" + Escaped(_command) + "</code></p>\n<p>" + std::to_string(_runs.size()) +
         " seeds played by the autopilot, " + std::to_string(_levels) + " level" + (_levels == 1 ? "" : "s") +
         " each, in game time. <span class=\"" + (unfinished.empty() ? "ok" : "bad") + "\">" +
         std::to_string(unfinished.size()) + " did not finish</span>; <span class=\"" +
         (breaking.empty() ? "ok" : "bad") + "\">" + std::to_string(breaking.size()) +
         " break the pacing yardstick</span>. " +
         "<a href=\"#pacing\">pacing</a> · <a href=\"#coins-time\">coins over time</a> · <a href=\"#milestones\">"
         "milestones</a> · <a href=\"#times\">level times</a> · <a href=\"#coins\">coin flow</a> · <a href=\"#ads\">"
         "ads</a> · <a href=\"#unfinished\">unfinished</a></p>\n";
  out += PacingSection();
  out +=
      "<h2 id=\"coins-time\">Coins over game time</h2>\n<p class=\"note\">Thin lines: each seed (red: did not "
      "finish the level). Bold: the median, and the band from 10% to 90%, over the seeds still in the "
      "level.</p>\n";
  // The same charts as in MainSvg, drawn at full page width and one below the other.
  for (int32_t place = 1; place <= _levels; ++place) out += CoinsChart(place, 1160, 320);
  out +=
      "<h2 id=\"milestones\">Time to each purchase, zone, bridge and the dock</h2>\n<p class=\"note\">Dots: "
      "seeds; box: the middle half with the median.</p>\n";
  for (int32_t place = 1; place <= _levels; ++place) out += MilestoneSection(place);
  out += LevelTimesSection() + CoinFlowSection() + AdsSection() + UnfinishedSection();
  return out + "</body></html>\n";
}

}  // namespace app
