#pragma once
// Plays one named clip at a time (a door swinging, a coin spinning): each clip has a
// length and either loops or stops at its end. The renderer reads the clip and its
// normalized time, which advances each frame by the playback speed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class WrapMode { Once, Loop };

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds
  WrapMode wrapMode = WrapMode::Once;
  float speed = 1.0f;  // this clip's own rate, times the component's speed
};

class SimpleAnimation : public Component {
 public:
  // Plays the first clip when the component starts.
  bool playAutomatically = true;
  // Playback rate of every clip; 0 pauses.
  float speed = 1.0f;

  // Adds a clip, or replaces the one of that name. A bad length is logged and taken as 0.
  void AddClip(AnimationClip clip);
  void AddClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once) {
    AddClip(AnimationClip{std::move(name), length, wrapMode, 1.0f});
  }
  const std::vector<AnimationClip>& clips() const { return _clips; }
  AnimationClip* GetClip(std::string_view name);

  // Plays the first clip / the named one from its start; false (and logged) when
  // there is no such clip.
  bool Play();
  bool Play(std::string_view clipName);
  // Stops and rewinds the current clip.
  void Stop();

  bool isPlaying() const { return _playing; }
  bool IsPlaying(std::string_view clipName) const { return _playing && currentClipName() == clipName; }
  // The clip playing or last played ("" before any).
  std::string_view currentClipName() const;
  // Seconds into the current clip, and that over its length: a looping clip grows
  // past 1 each time round, one that plays once stops at 1.
  float time() const { return _time; }
  float normalizedTime() const;

  void Start() override;
  void Update() override;

 private:
  int Find(std::string_view name) const;

  std::vector<AnimationClip> _clips;
  int _current = -1;
  float _time = 0.0f;
  bool _playing = false;
};

}  // namespace engine
