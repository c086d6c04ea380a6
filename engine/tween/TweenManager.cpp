/*
 * Keeps the tweens of a world, steps them once per frame and recycles their storage. A core joins
 * the end of the list under a fresh handle; Advance walks the list, steps the roots and leaves
 * nested tweens to their sequence. Ending a core marks it killed and drops its handle at once, but
 * its storage stays in the list until Compact runs with no pass under way, which lets callbacks
 * end or start tweens in the middle of a pass. The live counts and per-target counts must change
 * together with the killed flag.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/routines/Waits.h"

namespace engine {

TweenManager::TweenManager(World& world) : WorldSystem(world) {}

TweenManager::~TweenManager() = default;

void TweenManager::OnAfterRoutines() { Advance(world().time().deltaTime()); }

void TweenManager::OnObjectDestroyed(SceneObject& object) {
  const uint64_t id = object.instanceId();
  if (!_targetRefs.count(id)) return;
  for (size_t i = 0; i < _cores.size(); ++i) {
    TweenCore& c = *_cores[i];
    // Killing from the root takes the whole sequence down even if only one nested tween targeted
    // the object. Cores killed this way further along the list are then skipped by the killed
    // test.
    if (!c.killed && c.targetId == id) KillTree(c.Root());
  }
}

void TweenManager::OnComponentDestroyed(Component& component) { OnObjectDestroyed(component.sceneObject()); }

// --- Making tweens -----------------------------------------------------------------

Tween TweenManager::Create(std::unique_ptr<TweenPlugin> plugin, float duration, SceneObject* target) {
  if (!plugin) {
    Error("a tween needs a value to drive; none was given, so no tween was made");
    return Tween();
  }
  if (!(duration >= 0.0f) || !std::isfinite(duration)) {
    Error("a tween's duration must be zero or more seconds, got " + std::to_string(duration) + "; it ends at once");
    duration = 0.0f;
  }
  TweenCore& c = Acquire(TweenCore::Kind::Tween);
  c.plugin = std::move(plugin);
  // Null unless the plugin drives a plain float. Cached so the pass needs no cast; Advance uses it
  // to fetch the value early.
  c.floatValue = dynamic_cast<ValuePlugin<float>*>(c.plugin.get());
  c.durationSetting = duration;
  if (target) SetTarget(c, target);
  return Tween(this, c.handle);
}

Sequence TweenManager::CreateSequence() {
  TweenCore& c = Acquire(TweenCore::Kind::Sequence);
  c.ease = Ease::Linear;  // a sequence's timeline runs at an even pace
  return Sequence(this, c.handle);
}

// Takes a reset core from the spare list or allocates one, then registers it under a new handle.
// Handles count up from 1, so an old handle cannot reach a recycled core, and the 0 of a default
// handle matches none.
TweenCore& TweenManager::Acquire(TweenCore::Kind kind) {
  std::unique_ptr<TweenCore> owned;
  if (!_spare.empty()) {
    owned = std::move(_spare.back());
    _spare.pop_back();
  } else {
    owned = std::make_unique<TweenCore>();
  }
  TweenCore& c = *owned;
  c.kind = kind;
  c.manager = this;
  c.handle = _nextHandle++;
  ++(kind == TweenCore::Kind::Tween ? _liveTweens : _liveSequences);
  _byHandle.emplace(c.handle, &c);
  _cores.push_back(std::move(owned));
  CheckCapacity();
  return c;
}

// The capacity limits nothing: passing it logs once and raises it to double or to the live count,
// whichever is larger. With 200 set, the 201st tween lifts it to max(400, 201) = 400; from 0,
// where doubling gets nowhere, the first tween lifts it to 1.
void TweenManager::CheckCapacity() {
  if (_liveTweens > _tweenCapacity) {
    if (!_warnedTweens)
      Warn("more than " + std::to_string(_tweenCapacity) +
           " tweens alive at once; the capacity grows (set a larger one with SetCapacity)");
    _warnedTweens = true;
    _tweenCapacity = std::max(_tweenCapacity * 2, _liveTweens);
  }
  if (_liveSequences > _sequenceCapacity) {
    if (!_warnedSequences)
      Warn("more than " + std::to_string(_sequenceCapacity) +
           " sequences alive at once; the capacity grows (set a larger one with SetCapacity)");
    _warnedSequences = true;
    _sequenceCapacity = std::max(_sequenceCapacity * 2, _liveSequences);
  }
}

void TweenManager::SetCapacity(int32_t tweens, int32_t sequences) {
  if (tweens < 0 || sequences < 0) {
    Error("SetCapacity needs counts of zero or more, got " + std::to_string(tweens) + " tweens and " +
          std::to_string(sequences) + " sequences; negative counts are taken as 0");
    tweens = std::max(tweens, 0);
    sequences = std::max(sequences, 0);
  }
  _tweenCapacity = tweens;
  _sequenceCapacity = sequences;
  _warnedTweens = false;
  _warnedSequences = false;
  const size_t total = static_cast<size_t>(tweens) + static_cast<size_t>(sequences);
  _cores.reserve(total);
  _byHandle.reserve(total);
  _spare.reserve(total);
  // The tweens themselves are made on first use and recycled from then on: a game
  // that sets a large capacity at start-up does not pay for it before it tweens.
  CheckCapacity();
}

// --- The update pass -----------------------------------------------------------------

// Inlined into the pass: it is the whole of most tweens' frame.
inline __attribute__((always_inline)) void TweenManager::AdvanceRoot(TweenCore& c, double dt) {
  // No target is looked up here: destroying an object (or one of its components)
  // kills every tween that targets it, and the sequences holding them.
  if (c.PlaysOneCycle()) [[likely]] {
    if (c.StepOneCycle(dt) && !c.killed) Finish(c);  // its on-update may have killed it
    return;
  }
  double rest = dt;
  // Time left over when the delay runs out is played at once, so timing does not depend on frame
  // length: with a 0.5 s delay, 0.48 s counted and a 0.05 s step, 0.03 s are played now. Ending
  // just short of the delay, within the tolerance, counts as done, and max keeps the remainder
  // from going negative.
  if (c.delayElapsed < c.delay) {
    c.delayElapsed += rest;
    if (c.delayElapsed < c.delay - kTimeTolerance) return;
    rest = std::max(0.0, c.delayElapsed - c.delay);
    c.delayElapsed = c.delay;
  }
  if (!c.started) c.Startup();
  const bool reachedEnd = c.MoveTo(c.elapsed + rest, true);
  if (c.killed) return;
  if (reachedEnd) Finish(c);
}

namespace {
constexpr size_t kPrefetchAhead = 8;
}  // namespace

void TweenManager::Advance(float dt) {
  // A negative or NaN step counts as no time at all; the pass still runs.
  if (!(dt >= 0.0f)) dt = 0.0f;
  ++_passDepth;
  // Tweens made during the pass land past this count and wait for the next pass.
  const size_t count = _cores.size();
  for (size_t i = 0; i < count; ++i) {
    // Each tween and its value live in allocations of their own: ask for those a few
    // tweens ahead early, so the step does not wait on memory.
    if (i + 2 * kPrefetchAhead < count) __builtin_prefetch(_cores[i + 2 * kPrefetchAhead].get());
    if (i + kPrefetchAhead < count)
      if (const TweenPlugin* ahead = _cores[i + kPrefetchAhead]->floatValue) __builtin_prefetch(ahead);
    // Callbacks can add tweens and make the list reallocate, but this reference stays good because
    // it names the core itself, not its slot in the list.
    TweenCore& c = *_cores[i];
    if (c.killed || c.parent || c.paused) continue;
    AdvanceRoot(c, dt);
  }
  --_passDepth;
  Compact();
}

// Moves killed cores to the spare list and closes the gaps, keeping creation order: for A, B
// (killed), C, C moves into slot 1 and the list shrinks to two. It holds off during a pass, since
// a caller further up may still be using a killed core or walking the list by index.
void TweenManager::Compact() {
  if (!_needsCompact || _passDepth > 0) return;
  _needsCompact = false;
  size_t kept = 0;
  for (size_t i = 0; i < _cores.size(); ++i) {
    if (_cores[i]->killed) {
      _cores[i]->Reset();
      _spare.push_back(std::move(_cores[i]));
    } else {
      if (kept != i) _cores[kept] = std::move(_cores[i]);
      ++kept;
    }
  }
  _cores.resize(kept);
}

// --- Ending --------------------------------------------------------------------------

bool TweenManager::TargetsAlive(const TweenCore& core) const {
  if (core.targetId && !world().FindObjectById(core.targetId)) return false;
  for (const TweenCore::Element& e : core.elements)
    if (e.child && !e.child->killed && !TargetsAlive(*e.child)) return false;
  return true;
}

// Sets the flag before anything else, so a repeated call returns at once, and children see a
// killed parent and leave its element list alone while it is being walked. OnComplete is not fired
// here.
void TweenManager::KillTree(TweenCore& core) {
  if (core.killed) return;
  core.killed = true;
  _needsCompact = true;
  _byHandle.erase(core.handle);
  --(core.kind == TweenCore::Kind::Tween ? _liveTweens : _liveSequences);
  if (core.targetId) {
    auto it = _targetRefs.find(core.targetId);
    if (it != _targetRefs.end() && --it->second <= 0) _targetRefs.erase(it);
  }
  // A sequence that lives on must not keep a pointer to storage about to be reused.
  if (core.parent && !core.parent->killed)
    for (TweenCore::Element& e : core.parent->elements)
      if (e.child == &core) e.child = nullptr;
  for (TweenCore::Element& e : core.elements)
    if (e.child) KillTree(*e.child);
  // The list is taken off the core before the signals go out, so nothing that happens during them
  // can change the list being walked.
  std::vector<RoutineWaker> waiters;
  waiters.swap(core.waiters);
  for (const RoutineWaker& w : waiters) w.Signal();
}

// --- Routines awaiting tweens ------------------------------------------------------------

bool TweenEnd::await_ready() const noexcept { return !manager || !manager->Find(handle); }

// Returning false resumes the routine at once, for a tween that is no longer found. Otherwise the
// waker is kept on the core, and KillTree signals it whether the tween completes or is killed.
bool TweenEnd::await_suspend(Routine::Handle h) const {
  TweenCore* core = manager ? manager->Find(handle) : nullptr;
  if (!core) return false;
  core->waiters.push_back(detail::RegisterSignal(h));
  return true;
}

void TweenManager::Finish(TweenCore& core) {
  // Copied first, so the function stays alive through the call whatever becomes of the core. The
  // kill comes before the call: inside OnComplete the tween's handle is already inactive, and
  // waiting routines have been signalled.
  const TweenCore::Callback onComplete = core.onComplete;
  KillTree(core);
  if (onComplete) (*onComplete)();
}

void TweenManager::Kill(TweenCore& core, bool complete) {
  if (complete && !core.parent)
    Complete(core);
  else
    KillTree(core);
}

void TweenManager::Complete(TweenCore& core) {
  if (core.parent) {
    Warn("Complete: a tween inside a sequence ends with its sequence; complete the sequence instead");
    return;
  }
  // The plugin may point into the target, so a tween whose target is gone is ended without writing
  // its value or calling back.
  if (!TargetsAlive(core)) {
    KillTree(core);
    return;
  }
  // Counts as a pass, so callbacks that end tweens never free storage in use.
  ++_passDepth;
  if (!core.started) core.Startup();
  core.delayElapsed = core.delay;
  if (std::isinf(core.Total()))
    core.RenderEndlessEnd();
  else
    core.MoveTo(core.Total(), false);
  if (!core.killed) Finish(core);
  --_passDepth;
}

int32_t TweenManager::KillById(std::string_view id, bool complete) {
  int32_t n = 0;
  // The length is fixed up front so that tweens started by completion callbacks are not swept up
  // too.
  const size_t count = _cores.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore& c = *_cores[i];
    if (c.killed || c.parent || c.id != id) continue;
    ++n;
    Kill(c, complete);
  }
  return n;
}

int32_t TweenManager::KillByTarget(const SceneObject& target, bool complete) {
  const uint64_t targetId = target.instanceId();
  if (!_targetRefs.count(targetId)) return 0;
  int32_t n = 0;
  const size_t count = _cores.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore& c = *_cores[i];
    // Only a root's own target is compared; a sequence is not found through a tween nested in it.
    if (c.killed || c.parent || c.targetId != targetId) continue;
    ++n;
    Kill(c, complete);
  }
  return n;
}

int32_t TweenManager::KillAll(bool complete) {
  int32_t n = 0;
  const size_t count = _cores.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore& c = *_cores[i];
    if (c.killed || c.parent) continue;
    ++n;
    Kill(c, complete);
  }
  return n;
}

bool TweenManager::IsTweening(std::string_view id) const {
  for (const auto& c : _cores)
    if (!c->killed && !c->parent && c->id == id) return true;
  return false;
}

// --- What the handles call -------------------------------------------------------------

TweenCore* TweenManager::Find(uint64_t handle) const {
  auto it = _byHandle.find(handle);
  return it == _byHandle.end() ? nullptr : it->second;
}

void TweenManager::SetTarget(TweenCore& core, const SceneObject* target) {
  if (core.targetId) {
    // Entries leave the map at zero, so being in it at all means that some live tween aims at the
    // object.
    auto it = _targetRefs.find(core.targetId);
    if (it != _targetRefs.end() && --it->second <= 0) _targetRefs.erase(it);
  }
  core.targetId = target ? target->instanceId() : 0;
  if (core.targetId) ++_targetRefs[core.targetId];
}

float TweenManager::Duration(TweenCore& core, bool includeLoops) {
  double d = core.CycleDuration();
  if (!core.started && core.kind == TweenCore::Kind::Tween && core.speedBased) {
    if (!TargetsAlive(core)) return 0.0f;
    core.plugin->Startup();  // reads the value as it is now; read again when play begins
    d = core.durationSetting > 0.0 ? core.plugin->Distance() / core.durationSetting : 0.0;
  }
  // A zero length stays zero however many loops there are, endless ones included. Otherwise 2.5 s
  // over 3 loops give 7.5 s.
  if (!includeLoops || !(d > 0.0)) return static_cast<float>(d);
  const int32_t n = core.EffectiveLoops();
  return n < 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(d * n);
}

bool TweenManager::Nest(TweenCore& sequence, uint64_t childHandle, Sequence::Placement how, double time) {
  TweenCore* child = Find(childHandle);
  if (!child) {
    Warn("Sequence: the tween to add has already ended; nothing was added");
    return false;
  }
  if (sequence.started) {
    Error("Sequence: tweens can only be added before the sequence starts playing; the tween plays on its own");
    return false;
  }
  if (child->parent) {
    Error("Sequence: the tween already belongs to a sequence; it was not added again");
    return false;
  }
  // Walks up from the sequence through its parents, so adding a sequence to itself or to something
  // nested in it is refused; such a ring would make the recursive walks endless.
  for (const TweenCore* p = &sequence; p; p = p->parent)
    if (p == child) {
      Error("Sequence: a sequence cannot hold itself; nothing was added");
      return false;
    }
  if (child->started || child->delayElapsed > 0.0) {
    Error("Sequence: the tween has already begun playing on its own; it goes on playing on its own");
    return false;
  }
  if (child->loops < 0) {
    Warn("Sequence: an endless tween plays one cycle inside a sequence");
    child->loops = 1;
  }
  if (child->speedBased) {
    // The timeline needs a length now: measure from the value as it is.
    if (!TargetsAlive(*child)) {
      Warn("Sequence: the tween's target is gone; nothing was added");
      KillTree(*child);
      return false;
    }
    // Turns the speed held in the duration setting into a length: 12 units at speed 3 become 4 s.
    // Clearing the flag afterwards keeps that length from being read as a speed again.
    child->plugin->Startup();
    child->durationSetting =
        child->durationSetting > 0.0 ? child->plugin->Distance() / child->durationSetting : 0.0;
    child->speedBased = false;
  }
  if (!(time >= 0.0) || !std::isfinite(time)) {
    Warn("Sequence: an insert time must be zero or more seconds, got " + std::to_string(time) + "; using 0");
    time = 0.0;
  }
  // Append starts at the planned end and Join at the start of whatever was placed last; otherwise
  // the given time stands. On a 2 s timeline an append starts at 2, and a join after it starts at
  // 2 as well.
  double start = time;
  if (how == Sequence::Placement::Append) start = sequence.PlannedCycleDuration();
  if (how == Sequence::Placement::Join) start = sequence.lastAppendStart;
  sequence.lastAppendStart = start;
  child->parent = &sequence;
  child->paused = false;
  auto& elems = sequence.elements;
  // Keeps the elements sorted by start. upper_bound puts a new one after those with the same
  // start, so ties stay in the order they were added.
  auto at = std::upper_bound(elems.begin(), elems.end(), start,
                             [](double s, const TweenCore::Element& e) { return s < e.start; });
  elems.insert(at, TweenCore::Element{start, child, {}});
  return true;
}

void TweenManager::AddCallback(TweenCore& sequence, std::function<void()> callback, double time, bool append) {
  if (sequence.started) {
    Error("Sequence: callbacks can only be added before the sequence starts playing; it was not added");
    return;
  }
  if (!callback) return;
  if (!append && (!(time >= 0.0) || !std::isfinite(time))) {
    Warn("Sequence: a callback time must be zero or more seconds, got " + std::to_string(time) + "; using 0");
    time = 0.0;
  }
  const double start = append ? sequence.PlannedCycleDuration() : time;
  // A tween joined after a callback begins at the callback's time.
  sequence.lastAppendStart = start;
  auto& elems = sequence.elements;
  auto at = std::upper_bound(elems.begin(), elems.end(), start,
                             [](double s, const TweenCore::Element& e) { return s < e.start; });
  elems.insert(at, TweenCore::Element{start, nullptr, std::move(callback)});
}

void TweenManager::AddInterval(TweenCore& sequence, double seconds) {
  if (sequence.started) {
    Error("Sequence: intervals can only be added before the sequence starts playing; it was not added");
    return;
  }
  if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
    Warn("Sequence: an interval must be zero or more seconds, got " + std::to_string(seconds) + "; using 0");
    seconds = 0.0;
  }
  // No element is added; the gap is recorded in intervalEnd alone. After 2 s of timeline, an
  // interval of 0.5 sets it to 2.5, while a Join would start at 2.
  const double end = sequence.PlannedCycleDuration();
  sequence.lastAppendStart = end;
  sequence.intervalEnd = end + seconds;
}

void TweenManager::Warn(const std::string& text) { world().log().LogWarning("Tweens: " + text); }

void TweenManager::Error(const std::string& text) { world().log().LogError("Tweens: " + text); }

}  // namespace engine
