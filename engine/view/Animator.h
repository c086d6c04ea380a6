#pragma once
// Drives a model's animation states from named parameters: bools, floats, ints and
// triggers, by name or by StringToHash(name). States have a length and loop or hold
// at the end; a trigger can move the animator from one state (or any) to another.
// The renderer reads the current state and its normalized time.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

class Animator : public Component {
 public:
  // Stable across runs and platforms (32-bit FNV-1a), so hashes can be kept in constants.
  static int32_t StringToHash(std::string_view name);

  // Playback rate of every state; 0 freezes the animation.
  float speed = 1.0f;

  // --- Parameters ------------------------------------------------------------
  // A parameter is made by its first Set (or by AddParameter); setting it later as
  // another type is logged and ignored. Reading one never set gives false or 0.
  void AddParameter(std::string_view name, AnimatorParameterType type);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
  void SetBool(int32_t hash, bool value) { SetBool(hash, value, {}); }
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
  void SetFloat(int32_t hash, float value) { SetFloat(hash, value, {}); }
  void SetInteger(std::string_view name, int32_t value) { SetInteger(StringToHash(name), value, name); }
  void SetInteger(int32_t hash, int32_t value) { SetInteger(hash, value, {}); }
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
  void SetTrigger(int32_t hash) { SetTrigger(hash, {}); }
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int32_t hash);

  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int32_t hash) const;  // also a trigger's state
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int32_t hash) const;
  int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int32_t GetInteger(int32_t hash) const;
  bool HasParameter(std::string_view name) const { return HasParameter(StringToHash(name)); }
  bool HasParameter(int32_t hash) const { return _parameters.count(hash) != 0; }
  int32_t parameterCount() const { return static_cast<int32_t>(_parameters.size()); }

  // --- States ----------------------------------------------------------------
  // The first state added is where the animator starts.
  void AddState(std::string name, float length = 1.0f, bool loop = true);
  // When trigger is set while in fromState ("" for any state), the next update moves
  // to toState and consumes the trigger.
  void AddTransition(std::string fromState, std::string toState, std::string trigger);
  // Jumps to the state at normalizedTime (0 = its start). An unknown state is logged.
  bool Play(std::string_view stateName, float normalizedTime = 0.0f);
  bool Play(int32_t stateHash, float normalizedTime = 0.0f);
  const std::string& currentStateName() const;
  int32_t currentStateHash() const { return StringToHash(currentStateName()); }
  bool IsInState(std::string_view name) const { return currentStateName() == name; }
  // Time in the current state over its length: grows past 1 while a state loops,
  // stays at 1 once a state that holds has ended.
  float normalizedTime() const { return _normalizedTime; }
  bool HasState(std::string_view name) const { return FindState(StringToHash(name)) >= 0; }

  void Update() override;

 private:
  struct Parameter {
    std::string name;  // empty when only ever reached by hash
    AnimatorParameterType type;
    float floatValue = 0.0f;
    int32_t intValue = 0;
    bool boolValue = false;
  };
  struct State {
    std::string name;
    int32_t hash;
    float length;
    bool loop;
  };
  struct Transition {
    bool fromAny;
    int32_t from;
    int32_t to;
    int32_t trigger;
  };

  Parameter* Prepare(int32_t hash, std::string_view name, AnimatorParameterType type);
  const Parameter* Find(int32_t hash, AnimatorParameterType type) const;
  void SetBool(int32_t hash, bool value, std::string_view name);
  void SetFloat(int32_t hash, float value, std::string_view name);
  void SetInteger(int32_t hash, int32_t value, std::string_view name);
  void SetTrigger(int32_t hash, std::string_view name);
  std::string Describe(int32_t hash, std::string_view name) const;
  int FindState(int32_t hash) const;
  void Enter(int stateIndex, float normalizedTime);

  std::unordered_map<int32_t, Parameter> _parameters;
  std::vector<State> _states;
  std::vector<Transition> _transitions;
  std::string _noState;  // the name of the state of an animator without any
  int _current = -1;
  float _normalizedTime = 0.0f;
};

}  // namespace engine
