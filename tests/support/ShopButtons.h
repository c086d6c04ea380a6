#pragma once
// The buttons of the shops in a built level, found as the scene builders name them
// (content/ObjectNames.h), hidden ones too: a panel waits hidden until it is opened.

#include <string>
#include <string_view>

#include "content/ObjectNames.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace testing_support {

// The first button on an object named `name` under root (root included), depth first.
inline engine::Button* ButtonUnder(engine::SceneObject& root, std::string_view name) {
  for (engine::Button* b : root.GetComponentsInChildren<engine::Button>(true))
    if (b->sceneObject().name == name) return b;
  return nullptr;
}

// The buy button of a row of the player upgrade panel (content::names::kSpeedRow, kStackRow).
inline engine::Button* RowBuyButton(engine::World& world, std::string_view row) {
  for (engine::Button* b : world.FindObjectsOfType<engine::Button>(true))
    if (b->sceneObject().name == content::names::kBuyButton && b->transform().parent()->sceneObject().name == row)
      return b;
  return nullptr;
}

// What a button made with a caption says: a buy button's price.
inline std::string CaptionText(const engine::Button& button) {
  return button.sceneObject().GetComponentInChildren<engine::Label>(true)->text;
}

}  // namespace testing_support
