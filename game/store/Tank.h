#pragma once
// One visual model of a juice tank: the juice surface that bends with the level,
// the ice that sinks as the tank empties, their animations, and the stations where
// cups are filled.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class SimpleAnimation;
class SkinnedMesh;
class Transform;
}  // namespace engine

namespace game {

class Station;

class Tank : public engine::Component {
 public:
  // Set in the scene.
  engine::SimpleAnimation* lemonadeAnimation = nullptr;  // the juice surface, whatever the beverage
  engine::SimpleAnimation* iceAnimation = nullptr;       // its clip is named "Ice"
  std::vector<engine::SkinnedMesh*> ices;                // one blend shape each
  engine::Transform* iceParent = nullptr;
  engine::SkinnedMesh* juiceRenderer = nullptr;  // two blend shapes, 0 to 100
  engine::Vector3 iceDropDifference;             // how far the ice sinks from full to empty
  std::vector<Station*> prepareStations;

  void Awake() override;

  void StartAnimation();
  void StopAnimation();
  void SetIceSpeed(float animationSpeed);
  // Shows a fill ratio: 1 full, 0.5 half, 0 empty; below 0 the juice keeps sinking
  // while the ice stays at its lowest point.
  void SetTankEmptiness(float ratio);

  // The first station, in order, that is active and not reserved.
  Station* GetAvailableStation() const;
  bool IsThereAnyAvailableStation() const { return GetAvailableStation() != nullptr; }

  engine::Vector3 iceParentStartPos() const { return _iceParentStartPos; }
  engine::Vector3 iceParentEndPos() const { return _iceParentEndPos; }

 private:
  engine::Vector3 _iceParentStartPos;
  engine::Vector3 _iceParentEndPos;
};

}  // namespace game
