/*
 * Switches views by priority: MakeLive lowers the listed cameras, then raises one. GetInside and
 * GetOutside set the brain's blend time before switching to camera 1 or 0, and a routine started
 * by GetInside waits for that blend time before it enables the store camera.
 */
#include "game/cameras/VirtualCameraHandler.h"

#include <string>

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/services/cameras/CameraBrain.h"
#include "engine/services/cameras/VirtualCamera.h"

namespace game {

void VirtualCameraHandler::Start() { MakeLive(initialCamera); }

void VirtualCameraHandler::MakeLive(engine::VirtualCamera* camera) {
  for (engine::VirtualCamera* c : virtualCameras)
    if (c) c->Priority = kIdlePriority;
  // Raised after the loop because this camera may be in the list too. Null leaves the listed
  // cameras idle.
  if (camera) camera->Priority = kLivePriority;
}

float VirtualCameraHandler::ChangeCameraTo(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(virtualCameras.size())) {
    world().log().LogWarning(sceneObject().name + ": no camera " + std::to_string(index));
    return GetBlendTime();
  }
  MakeLive(virtualCameras[static_cast<size_t>(index)]);
  _currentIndex = index;
  return GetBlendTime();
}

// Does not touch _currentIndex, which keeps the last valid index given to ChangeCameraTo.
void VirtualCameraHandler::SwitchToCamera(engine::VirtualCamera* camera) { MakeLive(camera); }

float VirtualCameraHandler::GetBlendTime() const { return brain ? brain->defaultBlendTime() : 0.0f; }

void VirtualCameraHandler::GetInside() {
  if (brain) brain->SetDefaultBlendTime(getInsideBlendTime);
  ChangeCameraTo(1);
  StartRoutine(EnableStoreCameraAfterBlend());
}

engine::Routine VirtualCameraHandler::EnableStoreCameraAfterBlend() {
  co_await engine::Wait(GetBlendTime());
  if (storeCamera) storeCamera->SetEnabled(true);
}

void VirtualCameraHandler::GetOutside() {
  if (brain) brain->SetDefaultBlendTime(getOutsideBlendTime);
  ChangeCameraTo(0);
  if (storeCamera) storeCamera->SetEnabled(false);
}

}  // namespace game
