#pragma once
// Keeps the autopilot from spinning: it adds up how long each goal has acted since
// the game last moved on (something harvested, delivered, made, served, earned,
// spent or opened), and names the goal that has acted too long without that. The
// autopilot then tells the goal to give up on what it was doing, or benches it for
// a while so the goals after it get their turn. The last goal, which only waits,
// is never named.
#include <cstddef>
#include <optional>
#include <vector>

namespace app {

class GoalWatch {
 public:
  // Game seconds a goal may act while nothing moves on.
  static constexpr double kNoProgressSeconds = 120.0;
  // Game seconds a benched goal is left out.
  static constexpr double kBenchSeconds = 60.0;

  explicit GoalWatch(std::size_t goalCount) : _acted(goalCount, 0.0), _benchedUntil(goalCount, -1.0) {}

  // Whether goal `index` may be asked at game time `now`.
  bool Allowed(std::size_t index, double now) const { return now >= _benchedUntil[index]; }
  // Once per frame: the goal acting now (none: nobody), a figure that grows whenever
  // the game moves on, and the game time. Returns the goal that has acted too long
  // without progress, whose tally then starts again.
  std::optional<std::size_t> Watch(std::optional<std::size_t> acting, double progress, double now);
  void Bench(std::size_t index, double now) { _benchedUntil[index] = now + kBenchSeconds; }

 private:
  std::vector<double> _acted;  // game seconds acted since the last progress, per goal
  std::vector<double> _benchedUntil;
  std::optional<double> _progress;
  std::optional<double> _lastNow;
};

}  // namespace app
