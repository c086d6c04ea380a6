/*
 * Keeps typed parameters in a map keyed by name hash, and a small state machine that the triggers
 * among them drive. The Set methods write through Prepare, which creates or type-checks an entry,
 * while the Get methods read through Find, which adds nothing. Transitions refer to states by
 * hash, so a target state has to be added before a transition to it. Update first takes at most
 * one transition, then advances the normalized time of whichever state is current.
 */
#include "engine/view/Animator.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

namespace {
const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}
}  // namespace

int32_t Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  // Bytes are read as unsigned char so that non-ASCII characters are not sign-extended, which
  // would make the hash depend on whether char is signed. The unsigned multiply wraps, where
  // int32_t would overflow with undefined behaviour.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int32_t>(h);
}

// --- Parameters ------------------------------------------------------------------

std::string Animator::Describe(int32_t hash, std::string_view name) const {
  std::string n(name);
  if (n.empty())
    if (auto it = _parameters.find(hash); it != _parameters.end()) n = it->second.name;
  return n.empty() ? "parameter #" + std::to_string(hash) : "parameter '" + n + "'";
}

// Returns the entry to write to, created on the spot when the hash is new, or null after logging
// when the entry has another type. Setters therefore skip the write on null.
Animator::Parameter* Animator::Prepare(int32_t hash, std::string_view name, AnimatorParameterType type) {
  auto it = _parameters.find(hash);
  if (it == _parameters.end()) {
    it = _parameters.emplace(hash, Parameter{std::string(name), type}).first;
    return &it->second;
  }
  Parameter& p = it->second;
  // A parameter first set by hash has no name; the first call that brings one fills it in, so
  // later warnings can show it.
  if (p.name.empty() && !name.empty()) p.name = std::string(name);
  if (p.type != type) {
    world().log().LogWarning("Animator '" + sceneObject().name + "': " + Describe(hash, name) + " is a " +
                             TypeName(p.type) + ", not a " + TypeName(type) + "; ignored");
    return nullptr;
  }
  return &p;
}

const Animator::Parameter* Animator::Find(int32_t hash, AnimatorParameterType type) const {
  auto it = _parameters.find(hash);
  if (it == _parameters.end()) return nullptr;
  // A bool read accepts a trigger too, since both keep their value in boolValue. Other types must
  // match exactly: reading an Int as a Float gives 0, without a warning.
  const bool boolLike = type == AnimatorParameterType::Bool &&
                        (it->second.type == AnimatorParameterType::Bool ||
                         it->second.type == AnimatorParameterType::Trigger);
  return boolLike || it->second.type == type ? &it->second : nullptr;
}

void Animator::AddParameter(std::string_view name, AnimatorParameterType type) {
  Prepare(StringToHash(name), name, type);
}

void Animator::SetBool(int32_t hash, bool value, std::string_view name) {
  if (Parameter* p = Prepare(hash, name, AnimatorParameterType::Bool)) p->boolValue = value;
}

void Animator::SetFloat(int32_t hash, float value, std::string_view name) {
  // Tested before Prepare, so a NaN or infinity neither creates the parameter nor replaces its
  // last good value.
  if (!std::isfinite(value)) {
    world().log().LogWarning("Animator '" + sceneObject().name + "': " + Describe(hash, name) +
                             " set to a value that is not a number; ignored");
    return;
  }
  if (Parameter* p = Prepare(hash, name, AnimatorParameterType::Float)) p->floatValue = value;
}

void Animator::SetInteger(int32_t hash, int32_t value, std::string_view name) {
  if (Parameter* p = Prepare(hash, name, AnimatorParameterType::Int)) p->intValue = value;
}

void Animator::SetTrigger(int32_t hash, std::string_view name) {
  // The trigger stays set until a transition consumes it or ResetTrigger clears it, so setting it
  // twice before then counts once.
  if (Parameter* p = Prepare(hash, name, AnimatorParameterType::Trigger)) p->boolValue = true;
}

void Animator::ResetTrigger(int32_t hash) {
  auto it = _parameters.find(hash);
  // Looks the entry up directly instead of through Prepare, so resetting an unknown hash creates
  // nothing and a Bool is left alone.
  if (it != _parameters.end() && it->second.type == AnimatorParameterType::Trigger) it->second.boolValue = false;
}

bool Animator::GetBool(int32_t hash) const {
  const Parameter* p = Find(hash, AnimatorParameterType::Bool);
  return p && p->boolValue;
}

float Animator::GetFloat(int32_t hash) const {
  const Parameter* p = Find(hash, AnimatorParameterType::Float);
  return p ? p->floatValue : 0.0f;
}

int32_t Animator::GetInteger(int32_t hash) const {
  const Parameter* p = Find(hash, AnimatorParameterType::Int);
  return p ? p->intValue : 0;
}

// --- States ----------------------------------------------------------------------

void Animator::AddState(std::string name, float length, bool loop) {
  // The negated comparison also catches NaN, which compares false with everything. Zero is
  // accepted and handled separately in Update.
  if (!(length >= 0.0f) || !std::isfinite(length)) {
    world().log().LogWarning("Animator '" + sceneObject().name + "': state '" + name +
                             "' has a bad length; using 1 second");
    length = 1.0f;
  }
  // Taken before name is moved into the new state below.
  const int32_t hash = StringToHash(name);
  // Adding a name again changes that state in place, so the indexes, and with them _current, stay
  // valid.
  if (const int i = FindState(hash); i >= 0) {
    _states[static_cast<size_t>(i)].length = length;
    _states[static_cast<size_t>(i)].loop = loop;
    return;
  }
  _states.push_back({std::move(name), hash, length, loop});
  // Entering the first state here means _current is negative only while there are no states.
  if (_current < 0) Enter(0, 0.0f);
}

void Animator::AddTransition(std::string fromState, std::string toState, std::string trigger) {
  const int32_t to = StringToHash(toState);
  // Update enters the target without checking the index, which holds because unknown targets are
  // refused here and states are never removed. The from state is not checked, so it may be added
  // later.
  if (FindState(to) < 0) {
    world().log().LogWarning("Animator '" + sceneObject().name + "': transition to unknown state '" + toState +
                             "'; ignored");
    return;
  }
  AddParameter(trigger, AnimatorParameterType::Trigger);
  _transitions.push_back({fromState.empty(), StringToHash(fromState), to, StringToHash(trigger)});
}

int Animator::FindState(int32_t hash) const {
  for (size_t i = 0; i < _states.size(); ++i)
    if (_states[i].hash == hash) return static_cast<int>(i);
  return -1;
}

void Animator::Enter(int stateIndex, float normalizedTime) {
  _current = stateIndex;
  // A start time that is negative or not finite becomes 0. One above 1 is kept, and Update caps it
  // if the state does not loop.
  _normalizedTime = std::isfinite(normalizedTime) && normalizedTime > 0.0f ? normalizedTime : 0.0f;
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
  const int i = FindState(StringToHash(stateName));
  if (i < 0) {
    world().log().LogWarning("Animator '" + sceneObject().name + "': no state named '" + std::string(stateName) +
                             "'; staying in '" + currentStateName() + "'");
    return false;
  }
  Enter(i, normalizedTime);
  return true;
}

bool Animator::Play(int32_t stateHash, float normalizedTime) {
  const int i = FindState(stateHash);
  if (i < 0) {
    world().log().LogWarning("Animator '" + sceneObject().name + "': no state with hash " +
                             std::to_string(stateHash) + "; staying in '" + currentStateName() + "'");
    return false;
  }
  Enter(i, normalizedTime);
  return true;
}

// The reference points into _states, so an AddState that grows the vector can invalidate it.
const std::string& Animator::currentStateName() const {
  return _current >= 0 ? _states[static_cast<size_t>(_current)].name : _noState;
}

void Animator::Update() {
  // Transitions first, so a trigger set during the last frame shows in this one.
  for (const Transition& t : _transitions) {
    // Transitions are tried in the order they were added, and the first that fits wins.
    if (!t.fromAny && (_current < 0 || t.from != _states[static_cast<size_t>(_current)].hash)) continue;
    auto it = _parameters.find(t.trigger);
    if (it == _parameters.end() || !it->second.boolValue) continue;
    it->second.boolValue = false;
    Enter(FindState(t.to), 0.0f);
    // Stopping after one transition keeps several set triggers from chaining through states in a
    // single frame; the others stay set for later updates.
    break;
  }
  if (_current < 0) return;
  const State& s = _states[static_cast<size_t>(_current)];
  const float dt = world().time().deltaTime() * speed;
  // A zero length cannot be divided by: a state that holds counts as ended at once, and a looping
  // one keeps the time it was entered with.
  if (s.length <= 0.0f) {
    _normalizedTime = s.loop ? _normalizedTime : 1.0f;
    return;
  }
  // At speed 1, a 0.5 s frame in a 2 s state adds 0.25. A state entered just above already
  // receives this frame's time.
  _normalizedTime += dt / s.length;
  if (!s.loop && _normalizedTime > 1.0f) _normalizedTime = 1.0f;
  // A negative speed plays backwards and stops at the start, even in a looping state.
  if (_normalizedTime < 0.0f) _normalizedTime = 0.0f;
}

}  // namespace engine
