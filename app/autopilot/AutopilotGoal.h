#pragma once
// One thing the autopilot can want to do. Each frame the autopilot asks its goals
// in order and lets the first that has something to do act; a goal only reads the
// world and acts through the hands, as a person would.

#include <string>
#include <string_view>

namespace app {

class AutopilotCounters;
class GameView;
class Hands;

class AutopilotGoal {
 public:
  virtual ~AutopilotGoal() = default;
  virtual std::string_view name() const = 0;
  // True while the goal has something to do now.
  virtual bool IsWanted(const GameView& view) const = 0;
  // One frame of doing it.
  virtual void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) = 0;
  // What it is doing, for the progress lines.
  virtual std::string activity() const { return std::string(name()); }
  // Halfway through something that must be finished before anything else acts (a
  // window opened that only this goal closes): it keeps acting, whatever comes first.
  virtual bool InTheMiddle() const { return false; }
  // It has acted for long while the game did not move on. True when the goal changes
  // its own plan; false leaves it out for a while, so the goals after it act.
  virtual bool GiveUp(const GameView&) { return false; }
};

}  // namespace app
