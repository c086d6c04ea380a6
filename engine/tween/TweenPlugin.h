#pragma once
// What a tween drives: reads the value it starts from and writes the value for an
// eased progress. Each kind of tween (position, jump, rotation, colour, any float)
// is one plugin; modules add their own kinds by handing a plugin to the manager.

namespace engine {

class TweenPlugin {
 public:
  TweenPlugin() = default;
  virtual ~TweenPlugin() = default;
  TweenPlugin(const TweenPlugin&) = delete;
  TweenPlugin& operator=(const TweenPlugin&) = delete;

  // Reads the current value as the start; may run more than once before play
  // begins (a speed-based tween measures its distance early), so it must not
  // accumulate anything.
  virtual void Startup() = 0;
  // Writes the value at eased progress t: exactly the start at 0 and exactly the
  // end at 1; t may leave 0..1 for overshooting eases.
  virtual void Apply(float t) = 0;
  // How far the value travels from the start read by Startup to the end, in the
  // value's own units; speed-based tweens divide it by their speed.
  virtual float Distance() const { return 0.0f; }

  // A relative tween's end is an offset from its start value.
  void SetRelative(bool relative) { _relative = relative; }
  bool relative() const { return _relative; }

 private:
  bool _relative = false;
};

}  // namespace engine
