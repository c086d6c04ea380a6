#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree of interface
// elements at once (a window fading in, a screen that must not take clicks yet).
// Groups multiply through their enabled ancestors up to one that ignores its parents.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float alpha() const { return _alpha; }
  // Kept in 0..1; a value that is not a number is refused with a warning.
  void SetAlpha(float alpha);

  // This group's alpha times that of the groups above it.
  float effectiveAlpha() const;

  // What the enabled groups at and above an object allow (1 and true with no group).
  static float GroupAlpha(const SceneObject& object);
  static bool GroupsAllowInteraction(const SceneObject& object);
  static bool GroupsBlockRaycasts(const SceneObject& object);

 private:
  float _alpha = 1.0f;
};

}  // namespace engine
