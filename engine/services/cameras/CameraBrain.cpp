#include "engine/services/cameras/CameraBrain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/services/cameras/VirtualCamera.h"
#include "engine/view/Camera.h"

namespace engine {

namespace {
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

void CameraBrain::SetDefaultBlendTime(float seconds) {
  if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
    world().log().LogError("CameraBrain: default blend time must be a number of seconds >= 0, got " +
                           std::to_string(seconds) + "; keeping " + std::to_string(_defaultBlendTime));
    return;
  }
  _defaultBlendTime = seconds;
}

float CameraBrain::BlendProgress() const {
  if (!_blending || _blendDuration <= 0.0f) return 1.0f;
  return std::min(1.0f, _blendElapsed / _blendDuration);
}

int32_t CameraBrain::AddLiveCameraChangedListener(LiveCameraChanged listener) {
  const int32_t id = _nextListenerId++;
  _listeners.push_back({id, std::move(listener)});
  return id;
}

void CameraBrain::RemoveLiveCameraChangedListener(int32_t id) {
  std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

void CameraBrain::Register(VirtualCamera& camera) {
  if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}

void CameraBrain::Unregister(VirtualCamera& camera) { Forget(camera); }

void CameraBrain::OnObjectDestroyed(SceneObject& object) {
  // Cameras leave at OnDisable already; this covers one that never got there.
  std::vector<VirtualCamera*> gone;
  for (VirtualCamera* c : _cameras)
    if (&c->sceneObject() == &object) gone.push_back(c);
  for (VirtualCamera* c : gone) Forget(*c);
}

void CameraBrain::Forget(VirtualCamera& camera) {
  std::erase(_cameras, &camera);
  if (_blendFrom == &camera) {
    _blendFromPose = camera.State();
    _blendFrom = nullptr;
  }
  // The next update sees a change with no outgoing camera and blends from the last output.
  if (_live == &camera) _live = nullptr;
}

VirtualCamera* CameraBrain::ChooseLive() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : _cameras) {
    if (!c->isActiveAndEnabled()) continue;
    if (!best || c->Priority > best->Priority ||
        (c->Priority == best->Priority && c->activationStamp() > best->activationStamp()))
      best = c;
  }
  return best;
}

void CameraBrain::StartBlendTo(VirtualCamera* incoming) {
  // Nothing shown yet, nothing to show, or a cut: jump straight to the new camera.
  if (!incoming || !_hasOutput || _defaultBlendTime <= 0.0f) {
    _blending = false;
    _blendFrom = nullptr;
    return;
  }
  if (_blending || !_live) {
    // Mid-blend (or after losing the live camera) the screen shows _output; start there.
    _blendFrom = nullptr;
    _blendFromPose = _output;
  } else {
    _blendFrom = _live;
  }
  _blending = true;
  _blendDuration = _defaultBlendTime;
  _blendElapsed = 0.0f;
  _blendJustStarted = true;
}

void CameraBrain::OnAfterRoutines() {
  const float dt = world().time().deltaTime();
  const std::vector<VirtualCamera*> cameras = _cameras;
  for (VirtualCamera* c : cameras)
    if (c->isActiveAndEnabled()) c->UpdateFollow(dt);

  VirtualCamera* const outgoing = _live;
  VirtualCamera* const incoming = ChooseLive();
  const bool changed = incoming != _live;
  if (changed) {
    StartBlendTo(incoming);
    _live = incoming;
  }

  if (_live) {
    const CameraPose target = _live->State();
    if (_blending) {
      // The frame of the change shows the starting pose; the blend covers the following time.
      if (!_blendJustStarted) _blendElapsed += dt;
      _blendJustStarted = false;
      if (_blendElapsed >= _blendDuration) {
        _blending = false;
        _blendFrom = nullptr;
      }
    }
    if (_blending) {
      const CameraPose from = _blendFrom ? _blendFrom->State() : _blendFromPose;
      _output = CameraPose::Lerp(from, target, EaseInOut(_blendElapsed / _blendDuration));
    } else {
      _output = target;
    }
    _hasOutput = true;
    WriteMainCamera();
  } else {
    _blending = false;
    _blendFrom = nullptr;
  }

  if (changed) {
    // A listener may add or remove listeners, itself included: call only those still
    // there, each through a copy that outlives its own removal.
    std::vector<int32_t> ids;
    for (const Listener& l : _listeners) ids.push_back(l.id);
    for (int32_t id : ids) {
      auto it = std::find_if(_listeners.begin(), _listeners.end(), [id](const Listener& l) { return l.id == id; });
      if (it == _listeners.end()) continue;
      const LiveCameraChanged callback = it->callback;
      callback(incoming, outgoing);
    }
  }
}

void CameraBrain::WriteMainCamera() const {
  Camera* main = Camera::main(world());
  if (!main) return;
  main->transform().SetPositionAndRotation(_output.position, _output.rotation);
  main->orthographicSize = _output.orthographicSize;
  main->fieldOfView = _output.fieldOfView;
}

}  // namespace engine
