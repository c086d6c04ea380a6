#pragma once
// Keeps one cue from stacking into noise: at most `perMoment` plays of each cue
// within any `moment` seconds; the plays past that are dropped.

#include <deque>
#include <map>
#include <string>

namespace engine {

class CueLimiter {
 public:
  CueLimiter(int perMoment, double moment) : _perMoment(perMoment), _moment(moment) {}
  // Whether a play of the cue at `now` (seconds) may sound; counts it when it may.
  bool Allow(const std::string& cue, double now);

 private:
  int _perMoment;
  double _moment;
  std::map<std::string, std::deque<double>> _recent;  // the times of each cue's plays within the moment
};

}  // namespace engine
