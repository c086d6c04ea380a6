#pragma once
// Swaps the pointer image while the primary button is held; the game draws the
// cursor itself, with its tip at the image's top-left corner.

#include <string>

#include "engine/core/Component.h"

namespace game {

class Cursor : public engine::Component {
 public:
  std::string normalCursor = "HandOpen";
  std::string holdCursor = "HandHold";

  void Start() override;
  void Update() override;

 private:
  void Apply(const std::string& image);
  bool _holding = false;
};

}  // namespace game
