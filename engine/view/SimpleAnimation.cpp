/*
 * Advances a clock through one current clip at a time and leaves it to the reader of that time to
 * show a picture. Play picks a clip by name and rewinds, Update adds the scaled frame time, and
 * normalizedTime turns the result into a fraction. The current clip is kept as an index, so adding
 * clips, which may move the list's storage, leaves it valid.
 */
#include "engine/view/SimpleAnimation.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

void SimpleAnimation::AddClip(AnimationClip clip) {
  // Written as a negated >= so that NaN, which fails the comparison, is caught along with
  // negatives; isfinite then catches infinity.
  if (!(clip.length >= 0.0f) || !std::isfinite(clip.length)) {
    world().log().LogError("SimpleAnimation '" + sceneObject().name + "': clip '" + clip.name +
                           "' has a length that is not a number of seconds >= 0; using 0");
    clip.length = 0.0f;
  }
  if (!std::isfinite(clip.speed)) clip.speed = 1.0f;
  if (const int i = Find(clip.name); i >= 0)
    _clips[static_cast<size_t>(i)] = std::move(clip);
  else
    _clips.push_back(std::move(clip));
}

AnimationClip* SimpleAnimation::GetClip(std::string_view name) {
  const int i = Find(name);
  return i >= 0 ? &_clips[static_cast<size_t>(i)] : nullptr;
}

int SimpleAnimation::Find(std::string_view name) const {
  for (size_t i = 0; i < _clips.size(); ++i)
    if (_clips[i].name == name) return static_cast<int>(i);
  return -1;
}

bool SimpleAnimation::Play() {
  if (_clips.empty()) {
    world().log().LogWarning("SimpleAnimation '" + sceneObject().name + "': Play with no clips");
    return false;
  }
  return Play(_clips.front().name);
}

bool SimpleAnimation::Play(std::string_view clipName) {
  const int i = Find(clipName);
  if (i < 0) {
    world().log().LogWarning("SimpleAnimation '" + sceneObject().name + "': no clip named '" +
                             std::string(clipName) + "'");
    return false;
  }
  _current = i;
  _time = 0.0f;
  _playing = true;
  return true;
}

void SimpleAnimation::Stop() {
  _playing = false;
  _time = 0.0f;
}

std::string_view SimpleAnimation::currentClipName() const {
  return _current >= 0 ? std::string_view(_clips[static_cast<size_t>(_current)].name) : std::string_view();
}

float SimpleAnimation::normalizedTime() const {
  if (_current < 0) return 0.0f;
  const float length = _clips[static_cast<size_t>(_current)].length;
  if (length <= 0.0f) return 1.0f;  // a clip with no length is always at its end
  // 3 seconds into a looping 2-second clip gives 1.5.
  return _time / length;
}

void SimpleAnimation::Start() {
  // A clip already started by a Play call before Start keeps running instead of being rewound.
  if (playAutomatically && !_playing && !_clips.empty()) Play();
}

void SimpleAnimation::Update() {
  if (!_playing || _current < 0) return;
  const AnimationClip& clip = _clips[static_cast<size_t>(_current)];
  _time += world().time().deltaTime() * speed * clip.speed;
  // A negative speed runs the clip backwards, but only to its beginning.
  if (_time < 0.0f) _time = 0.0f;
  if (clip.wrapMode == WrapMode::Once && _time >= clip.length) {
    _time = clip.length;
    _playing = false;
  }
}

}  // namespace engine
