#pragma once
// A rich-text label. The text is kept exactly as set, tags included (money amounts
// carry inline sprite tags such as <sprite="MonnehBlack" name="MonnehBlack">);
// runs() splits it for drawing.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Label : public Graphic {
 public:
  std::string text;
  float fontSize = 36.0f;  // canvas units
  TextAlignment alignment = TextAlignment::Center;
  // Off: tags are shown as typed.
  bool richText = true;

  // Plain text and inline sprites, in reading order.
  std::vector<RichTextRun> runs() const;
  // The text without tags: what a reader sees, minus the sprites.
  std::string plainText() const;
};

}  // namespace engine
