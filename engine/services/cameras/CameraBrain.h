#pragma once
// Chooses the live virtual camera (the enabled one with the highest priority; on a
// tie, the one enabled last), blends to it over the default blend time whenever it
// changes, and writes the result to the main camera. Runs after the tweens so it
// sees this frame's poses. One per World.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/services/cameras/CameraPose.h"

namespace engine {

class VirtualCamera;

class CameraBrain final : public WorldSystem {
 public:
  // incoming may be null (no camera left); outgoing is null when there was none, or
  // when it was disabled or destroyed.
  using LiveCameraChanged = std::function<void(VirtualCamera* incoming, VirtualCamera* outgoing)>;

  explicit CameraBrain(World& world) : WorldSystem(world) {}
  int order() const override { return SystemOrder::Cameras; }
  void OnAfterRoutines() override;
  void OnObjectDestroyed(SceneObject& object) override;

  // Seconds; 0 cuts. Read when a blend starts, so a blend keeps its length.
  float defaultBlendTime() const { return _defaultBlendTime; }
  void SetDefaultBlendTime(float seconds);

  VirtualCamera* LiveCamera() const { return _live; }
  bool IsBlending() const { return _blending; }
  // How far the running blend is, 0..1 in time (before easing); 1 when not blending.
  float BlendProgress() const;
  // What was last written to the main camera; valid once hasOutput().
  const CameraPose& OutputPose() const { return _output; }
  bool hasOutput() const { return _hasOutput; }

  // Called after the brain has written the frame's pose; a listener may change priorities.
  int32_t AddLiveCameraChangedListener(LiveCameraChanged listener);
  void RemoveLiveCameraChangedListener(int32_t id);

  // --- Used by VirtualCamera ------------------------------------------------------
  void Register(VirtualCamera& camera);
  void Unregister(VirtualCamera& camera);
  uint64_t NextActivationStamp() { return ++_lastActivationStamp; }

 private:
  struct Listener {
    int32_t id;
    LiveCameraChanged callback;
  };

  VirtualCamera* ChooseLive() const;
  void StartBlendTo(VirtualCamera* incoming);
  void Forget(VirtualCamera& camera);
  void WriteMainCamera() const;

  std::vector<VirtualCamera*> _cameras;  // enabled and active
  VirtualCamera* _live = nullptr;
  float _defaultBlendTime = 2.0f;
  uint64_t _lastActivationStamp = 0;

  // The blend starts from a camera that keeps moving, or from a frozen pose when
  // that camera is gone or a blend was cut short.
  bool _blending = false;
  VirtualCamera* _blendFrom = nullptr;
  CameraPose _blendFromPose;
  float _blendDuration = 0.0f;
  float _blendElapsed = 0.0f;
  bool _blendJustStarted = false;

  CameraPose _output;
  bool _hasOutput = false;

  std::vector<Listener> _listeners;
  int32_t _nextListenerId = 1;
};

}  // namespace engine
