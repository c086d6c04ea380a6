#pragma once
// Splits a rich-text string into what a renderer draws: runs of plain text and
// inline sprites. Sprite tags take the forms <sprite="Name" name="Name">,
// <sprite name="Name"> and <sprite=Name>; other tags (<b>, <color=...>, closing
// tags) carry no text and are dropped. A '<' that opens no tag is kept as text.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RichTextRunKind { Text, Sprite };

struct RichTextRun {
  RichTextRunKind kind = RichTextRunKind::Text;
  // The text of a text run, or the sprite's name.
  std::string value;
  bool operator==(const RichTextRun&) const = default;
};

class RichText {
 public:
  static std::vector<RichTextRun> Parse(std::string_view text);
  // The text with every tag removed, sprites included.
  static std::string StripTags(std::string_view text);
};

}  // namespace engine
