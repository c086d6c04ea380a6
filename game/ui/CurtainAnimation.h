#pragma once
// A curtain panel that slides by itself each time it is shown: from `from` to `to`
// (anchored positions) over `duration`. An opening curtain hides itself at the end.

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

class CurtainAnimation : public engine::Component {
 public:
  engine::Vector2 from;
  engine::Vector2 to;
  float duration = 0.8f;
  engine::Ease ease = engine::Ease::InOutQuad;
  bool hideWhenDone = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween _slide;
};

}  // namespace game
