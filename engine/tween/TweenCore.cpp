#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"

namespace engine {

namespace {

// A total that falls short of a boundary by less than this has reached it (a
// very short cycle needs a finer tolerance than the clock's).
double Tolerance(double cycleDuration) { return std::min(kTimeTolerance, cycleDuration * 1e-3); }

// An endless sequence that is far behind skips whole cycles unrendered.
constexpr int64_t kMaxWalkedCycles = 64;

}  // namespace

void TweenCore::Reset() { *this = TweenCore(); }

double TweenCore::PlannedCycleDuration() const {
  if (kind == Kind::Tween) return speedBased ? 0.0 : durationSetting;
  double end = intervalEnd;
  for (const Element& e : elements)
    end = std::max(end, e.start + (e.child ? e.child->SlotDuration() : 0.0));
  return end;
}

double TweenCore::Total() const {
  const double d = CycleDuration();
  if (!(d > 0.0)) return 0.0;
  const int32_t n = EffectiveLoops();
  return n < 0 ? std::numeric_limits<double>::infinity() : d * n;
}

TweenCore& TweenCore::Root() {
  TweenCore* p = this;
  while (p->parent) p = p->parent;
  return *p;
}

void TweenCore::Startup() {
  if (kind == Kind::Tween) {
    plugin->Startup();
    if (speedBased)
      cycleDuration = durationSetting > 0.0 ? static_cast<double>(plugin->Distance()) / durationSetting : 0.0;
    else
      cycleDuration = durationSetting;
  } else {
    cycleDuration = PlannedCycleDuration();
  }
  cycleEnd = cycleDuration - Tolerance(cycleDuration);
  oneCycleTween = kind == Kind::Tween && cycleDuration > 0.0;
  started = true;
}

std::pair<int64_t, double> TweenCore::Split(double target) const {
  const double d = cycleDuration;
  if (!(d > 0.0)) return {0, 0.0};
  const int32_t n = EffectiveLoops();
  if (n > 0 && target >= d * n) return {n - 1, d};
  // One cycle (most tweens): the time is the time in it. MoveTo has already taken a
  // time within the tolerance of the end to the end.
  if (n == 1) return {0, std::max(target, 0.0)};
  const double q = std::floor(target / d);
  auto c = static_cast<int64_t>(q);
  double l = target - q * d;
  if (l >= d - Tolerance(d)) {
    ++c;
    l = 0.0;
  }
  return {c, std::max(l, 0.0)};
}

bool TweenCore::MoveTo(double target, bool callbacks) {
  const double total = Total();
  if (!(target > 0.0)) target = 0.0;
  if (target >= total - Tolerance(CycleDuration())) target = total;
  const bool wasAtEnd = atEnd;
  elapsed = target;
  atEnd = target >= total;
  const bool reachedEnd = atEnd && !wasAtEnd;
  const auto [c, l] = Split(target);
  if (kind == Kind::Tween)
    RenderTween(c, l);
  else
    WalkSequence(c, l, callbacks);
  if (Aborted()) return false;
  if (callbacks && onUpdate) CallOnUpdate();
  return reachedEnd;
}

void TweenCore::CallOnUpdate() {
  const Callback f = onUpdate;  // the callback may replace itself
  (*f)();
}

void TweenCore::RenderEndlessEnd() {
  const auto [c, l] = Split(elapsed);
  const int64_t endCycle = BackwardLeg(c) ? c + 1 : c;
  if (kind == Kind::Tween)
    RenderTween(endCycle, cycleDuration);
  else
    WalkSequence(endCycle, cycleDuration, false);
  atEnd = true;
}

void TweenCore::GotoSlot(double u, bool callbacks) {
  const double t = u - delay;
  if (t < 0.0) {
    // Back inside its delay: show the start again, as before it began.
    if (started && (elapsed > 0.0 || atEnd)) MoveTo(0.0, callbacks);
    return;
  }
  if (!started) Startup();
  const bool reached = MoveTo(t, callbacks);
  if (reached && callbacks && onComplete && !Aborted()) {
    const Callback f = onComplete;
    (*f)();
  }
}

void TweenCore::RenderTween(int64_t cycleIndex, double timeInCycle) {
  const double d = cycleDuration;
  float f = d > 0.0 ? static_cast<float>(timeInCycle / d) : 1.0f;
  if (BackwardLeg(cycleIndex)) f = 1.0f - f;
  plugin->Apply(EaseValue(ease, f));
}

void TweenCore::WalkSequence(int64_t toCycle, double toLocal, bool callbacks) {
  const double d = cycleDuration;
  if (!(d > 0.0)) {
    // Only callbacks at time 0 (or nothing): one instant.
    RenderSpan(0.0, 0.0, callbacks);
    cycle = 0;
    local = 0.0;
    return;
  }
  if (toCycle - cycle > kMaxWalkedCycles) cycle += ((toCycle - cycle - 2) / 2) * 2;  // keeps the yoyo leg
  while (cycle < toCycle) {
    RenderCycle(cycle, local, d, callbacks);
    if (Aborted()) return;
    ++cycle;
    local = 0.0;
    if (loopType == LoopType::Restart) {
      RenderSpan(d, 0.0, false);  // rewind every child to its start
      if (Aborted()) return;
    }
  }
  while (cycle > toCycle) {
    RenderCycle(cycle, local, 0.0, callbacks);
    if (Aborted()) return;
    --cycle;
    local = d;
    if (loopType == LoopType::Restart) {
      RenderSpan(0.0, d, false);
      if (Aborted()) return;
    }
  }
  const double from = local;
  local = toLocal;
  RenderCycle(cycle, from, toLocal, callbacks);
}

void TweenCore::RenderCycle(int64_t cycleIndex, double from, double to, bool callbacks) {
  const double d = cycleDuration;
  if (BackwardLeg(cycleIndex))
    RenderSpan(d - from, d - to, callbacks);
  else
    RenderSpan(from, to, callbacks);
}

void TweenCore::RenderSpan(double a, double b, bool callbacks) {
  // Elements are visited in time order (reversed going backwards), so when two
  // children drive the same value the one placed later in time shows.
  if (b >= a) {
    const bool includeStart = freshAtStart && a == 0.0;
    if (callbacks) freshAtStart = false;
    for (size_t i = 0; i < elements.size(); ++i) {
      Element& e = elements[i];
      if (e.child) {
        TweenCore& ch = *e.child;
        if (ch.killed || e.start > b || ch.atEnd) continue;
        ch.GotoSlot(std::clamp(b - e.start, 0.0, ch.SlotDuration()), callbacks);
      } else if (callbacks && e.callback && ((e.start > a && e.start <= b) || (includeStart && e.start == a))) {
        e.callback();
      }
      if (Aborted()) return;
    }
    return;
  }
  for (size_t i = elements.size(); i-- > 0;) {
    Element& e = elements[i];
    if (e.child) {
      TweenCore& ch = *e.child;
      if (ch.killed || e.start > a || e.start + ch.SlotDuration() < b) continue;
      if (!ch.started || (ch.elapsed <= 0.0 && !ch.atEnd)) continue;  // already at its start
      ch.GotoSlot(std::clamp(b - e.start, 0.0, ch.SlotDuration()), callbacks);
    } else if (callbacks && e.callback && e.start < a && e.start >= b) {
      e.callback();
    }
    if (Aborted()) return;
  }
  // Coming back to 0 fires the callbacks there only when callbacks were on.
  if (b == 0.0) freshAtStart = !callbacks;
}

}  // namespace engine
