#pragma once
// The curtains between levels: one opens over a level entered by finishing the
// previous one, the other closes before the next level loads. Each curtain
// animates by itself once it is shown (see CurtainAnimation).

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace game {

class LevelSwitchCurtain : public engine::Component {
 public:
  engine::SceneObject* levelEndCurtain = nullptr;
  engine::SceneObject* levelStartCurtain = nullptr;

  void PlayStartCurtain() {
    if (levelStartCurtain) levelStartCurtain->SetActive(true);
  }
  void PlayEndCurtain() {
    if (levelEndCurtain) levelEndCurtain->SetActive(true);
  }
};

}  // namespace game
